#pragma once

// A screen or tracked dialog has opened (its name travels as the category).
struct OpenEvent {};
