// Draws the placeholder sprite sheets: every picture the game names, recognisable at a glance.
// Each sheet is a table of pictures; add a row to add a picture (or a sheet to add a sheet).
//
//   placeholder-art <Resources folder>
//
// Writes <sheet>.png and <sheet>.plist (frames "frame", "offset", "rotated", "sourceColorRect",
// "sourceSize"; metadata "textureFileName") for each sheet.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <engine/Image.hpp>

namespace {

struct Colour {
  std::uint8_t r, g, b;
};

// A new kind also needs a case in draw, which has no default: without one the picture's place in
// the sheet stays transparent.
enum class Kind {
  Tile,      // a picture tile: its own hue and its number
  Blank,     // the empty tile behind the pictures
  Button,    // a rounded button with a caption
  Panel,     // a rounded panel with a border (nine-slice friendly: plain middle)
  Icon,      // a disc with a short caption
  Bar,       // a flat bar (progress fills and tracks)
  Backdrop,  // a screen background: a vertical gradient with a faint diagonal pattern
};

struct Picture {
  // Becomes the frame's key in the plist. It is written there unescaped, so it must not contain
  // "&" or "<".
  std::string name;
  int width;
  int height;
  Kind kind;
  // The base colour. draw derives the darker rim and the lighter top from it, so a row gives just
  // this one.
  Colour colour;
  // Drawn on tiles, buttons and icons; the other kinds ignore it.
  std::string caption;
};

struct Sheet {
  std::string name;
  std::vector<Picture> pictures;
};

// Converts hue, saturation and value to bytes. The hue has to be from 0 up to but not including
// 360, and each 60 degrees form one branch. For hue 0, saturation 0.75 and value 0.85, c is
// 0.6375, x is 0 and m is 0.2125, which gives (217, 54, 54).
Colour fromHue(float hue, float saturation, float value) {
  const float c = value * saturation, h = hue / 60.0f, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
  float r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  // Adding m lifts all three channels by the same amount, so the largest one reaches the asked
  // value.
  auto byte = [m](float v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

// --- the sheets -------------------------------------------------------------------------------

std::vector<Sheet> sheets() {
  Sheet character{"character", {}};
  character.pictures.push_back({"item_blank.png", 44, 44, Kind::Blank, {236, 226, 204}, ""});
  // Pictures 1 to 34: hues spread round the circle, alternating in brightness so that
  // neighbours differ in two ways.
  for (int id = 1; id <= 34; ++id) {
    // Each picture moves on by 7 * 360 / 34, about 74 degrees, so neighbours are far apart.
    // Because 7 and 34 share no factor, all 34 hues differ: picture 6 comes round to about 10.6
    // degrees, between pictures already placed.
    const float hue = std::fmod(static_cast<float>(id - 1) * 360.0f / 34.0f * 7.0f, 360.0f);
    const Colour c = fromHue(hue, id % 2 ? 0.75f : 0.55f, id % 2 ? 0.85f : 0.70f);
    character.pictures.push_back({"char" + std::to_string(id) + ".png", 44, 44, Kind::Tile, c, std::to_string(id)});
  }

  const Colour blue{52, 120, 212}, green{58, 170, 88}, orange{236, 140, 40}, purple{140, 80, 190}, grey{90, 96, 110},
      gold{232, 188, 52};
  Sheet general{"general",
                {
                    {"btn_hint.png", 48, 48, Kind::Icon, gold, "?"},
                    {"btn_shuffle.png", 48, 48, Kind::Icon, purple, "S"},
                    {"Rectangle_1.png", 64, 20, Kind::Bar, green, ""},
                    {"Rectangle_2.png", 64, 20, Kind::Bar, grey, ""},
                    {"time-bar-blue.png", 24, 24, Kind::Icon, blue, ""},
                    {"time-bar-gift.png", 20, 20, Kind::Icon, orange, "G"},
                    {"hint_1.png", 40, 40, Kind::Icon, gold, "?1"},
                    {"hint_2.png", 40, 44, Kind::Icon, gold, "?2"},
                    {"hint_3.png", 40, 48, Kind::Icon, gold, "?3"},
                    {"hint_4.png", 40, 52, Kind::Icon, gold, "?4"},
                    {"turn_1.png", 40, 40, Kind::Icon, purple, "S1"},
                    {"turn_2.png", 40, 44, Kind::Icon, purple, "S2"},
                    {"turn_3.png", 40, 48, Kind::Icon, purple, "S3"},
                    {"turn_4.png", 40, 52, Kind::Icon, purple, "S4"},
                    {"Daily gift.png", 44, 44, Kind::Icon, orange, "Gift"},
                    {"Package 2.png", 44, 44, Kind::Icon, blue, "P2"},
                    {"Package 3.png", 44, 44, Kind::Icon, blue, "P3"},
                    {"Package 4.png", 44, 44, Kind::Icon, blue, "P4"},
                    {"Rounded_Rectangle_2.png", 40, 16, Kind::Button, green, ""},
                    {"waiting-round.png", 40, 40, Kind::Icon, grey, ""},
                    {"waiting-run.png", 40, 40, Kind::Icon, orange, "*"},
                    {"button_blue.png", 96, 36, Kind::Button, blue, ""},
                    {"button_green.png", 96, 36, Kind::Button, green, ""},
                    {"button_orange.png", 96, 36, Kind::Button, orange, ""},
                    {"panel.png", 64, 64, Kind::Panel, {250, 244, 230}, ""},
                    {"panel_dark.png", 64, 64, Kind::Panel, {44, 52, 70}, ""},
                }};
  // The play dialogs' panels and icons.
  const Colour red{210, 64, 60}, cream{250, 244, 230};
  Sheet vandrel{"vandrel",
                {
                    {"dialog_panel.png", 64, 64, Kind::Panel, cream, ""},
                    {"dialog_ribbon.png", 160, 36, Kind::Button, orange, ""},
                    {"icon_close.png", 36, 36, Kind::Icon, red, "X"},
                    {"icon_gem.png", 32, 32, Kind::Icon, blue, "G"},
                    {"icon_video.png", 32, 32, Kind::Icon, red, ">"},
                    {"icon_clock.png", 48, 48, Kind::Icon, grey, "0:00"},
                    {"icon_lucky.png", 56, 56, Kind::Icon, gold, "777"},
                    {"icon_gift.png", 56, 56, Kind::Icon, orange, "Gift"},
                    {"icon_star.png", 40, 40, Kind::Icon, gold, "*"},
                    {"icon_music_on.png", 40, 40, Kind::Icon, green, "M"},
                    {"icon_music_off.png", 40, 40, Kind::Icon, grey, "M"},
                    {"icon_sound_on.png", 40, 40, Kind::Icon, green, "S"},
                    {"icon_sound_off.png", 40, 40, Kind::Icon, grey, "S"},
                    {"icon_home.png", 40, 40, Kind::Icon, blue, "H"},
                    {"icon_settings.png", 40, 40, Kind::Icon, grey, "O"},
                    {"icon_rate.png", 40, 40, Kind::Icon, gold, "R"},
                    // The shop's tabs and the rate dialog's unlit star.
                    {"tab_active.png", 110, 32, Kind::Button, orange, ""},
                    {"tab_idle.png", 110, 32, Kind::Button, grey, ""},
                    {"star_empty.png", 40, 40, Kind::Icon, grey, "*"},
                }};
  // The screens' backgrounds and the play screen's head-up display.
  Sheet vandrel2{"vandrel-2",
                 {
                     {"bg_game.png", 480, 320, Kind::Backdrop, {36, 84, 120}, ""},
                     {"bg_booster.png", 480, 320, Kind::Backdrop, {92, 56, 120}, ""},
                     {"bg_loading.png", 480, 320, Kind::Backdrop, {30, 110, 90}, ""},
                     {"bg_main.png", 480, 320, Kind::Backdrop, {120, 70, 40}, ""},
                     {"hud_bar.png", 64, 40, Kind::Panel, {44, 52, 70}, ""},
                     {"level_banner.png", 64, 48, Kind::Panel, {44, 52, 70}, ""},
                     {"booster_card.png", 64, 64, Kind::Panel, cream, ""},
                     {"timer_bar.png", 200, 12, Kind::Bar, gold, ""},
                     {"timer_track.png", 200, 12, Kind::Bar, grey, ""},
                     {"spr_timer.png", 28, 28, Kind::Icon, gold, "T"},
                     {"btn_pause.png", 36, 36, Kind::Icon, blue, "II"},
                 }};
  return {character, general, vandrel, vandrel2};
}

// --- drawing ------------------------------------------------------------------------------------

struct Canvas {
  int width, height;
  // Four bytes per pixel, red, green, blue and alpha, row by row from the top. Zero everywhere
  // means transparent, so the gaps between pictures stay clear.
  std::vector<std::uint8_t> px;
  Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * h * 4, 0) {}
  // Source-over blending of a straight colour with coverage a (0..1).
  void blend(int x, int y, Colour c, float a) {
    // Pixels off the canvas are dropped, so callers may draw past its edge. The limit is the
    // canvas and not the picture: a shape that leaves its own picture would run into the next one.
    if (x < 0 || y < 0 || x >= width || y >= height || a <= 0) return;
    std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
    // The new alpha joins both layers: 0.6 over 0.6 gives 0.6 + 0.6 * 0.4 = 0.84, stored as 214.
    const float da = p[3] / 255.0f, oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
      // Dividing by the new alpha brings the weighted sum back to a straight colour. On an empty
      // pixel this gives exactly the drawn colour, so soft edges fade out without turning dark.
      // The lower bound keeps the divisor away from zero.
      return static_cast<std::uint8_t>(std::lround((s * a + d * da * (1 - a)) / std::max(oa, 1e-6f)));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
  }
};

// A factor below 1 darkens and one above 1 lightens. Channels stop at 255: orange's red of 236 at
// 1.25 would be 295, so bright colours shift slightly in hue.
Colour shade(Colour c, float k) {
  auto s = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * k), 0L, 255L)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// Coverage of a rounded rectangle at a pixel centre (one pixel of antialiasing).
float roundedCoverage(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  // Finds the nearest point of the inner rectangle that is left after taking the radius off every
  // side. The distance to it, less the radius, is negative inside the shape. Inset plus radius
  // must not exceed half the shorter side, or the lower bound of a clamp would pass its upper one.
  const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
  const float d = std::hypot(x - cx, y - cy) - radius;
  // A pixel centre right on the edge gets 0.5, one half a pixel inside gets 1 and one half a pixel
  // outside gets 0.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void fillRounded(Canvas& c, int ox, int oy, int w, int h, float inset, float radius, Colour top, Colour bottom) {
  for (int y = 0; y < h; ++y) {
    // Runs from 0 in the first row to 1 in the last, over the full height and not just the inset
    // shape. A picture one row high would divide by zero, so it takes the top colour.
    const float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0;
    const Colour col{static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                     static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                     static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t)};
    for (int x = 0; x < w; ++x) {
      const float a = roundedCoverage(x + 0.5f, y + 0.5f, inset, inset, w - inset, h - inset, radius);
      c.blend(ox + x, oy + y, col, a);
    }
  }
}

void fillDisc(Canvas& c, int ox, int oy, int w, int h, float inset, Colour col) {
  // The shorter side sets the radius, so a picture that is not square still gets a round disc in
  // its middle. At 40 by 52 with an inset of 0.5, the radius is 19.5 and the disc starts 6.5
  // pixels below the top.
  const float r = std::min(w, h) / 2.0f - inset, cx = w / 2.0f, cy = h / 2.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r;
      c.blend(ox + x, oy + y, col, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

// A caption in the bold face, centred, white with a dark edge, at most `maxHeight` pixels tall.
void caption(Canvas& c, FT_Face face, int ox, int oy, int w, int h, const std::string& text, int maxHeight) {
  if (text.empty() || !face) return;
  int size = maxHeight;
  // Adds up the text's width and finds its highest and lowest row relative to the baseline. It
  // also leaves the face set to this size, which the drawing loop below relies on. Each byte is
  // looked up as one character, so captions have to be plain ASCII.
  auto measure = [&](int px, int& width, int& top, int& bottom) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    width = 0, top = 0, bottom = 0;
    for (char ch : text) {
      if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
      // FreeType gives the advance in 64ths of a pixel.
      width += static_cast<int>(face->glyph->advance.x >> 6);
      top = std::max(top, face->glyph->bitmap_top);
      bottom = std::min(bottom, face->glyph->bitmap_top - static_cast<int>(face->glyph->bitmap.rows));
    }
  };
  int width = 0, top = 0, bottom = 0;
  // Goes down one pixel at a time until the text leaves 6 pixels free in each direction. At size 6
  // it stops, whether the text fits or not.
  for (; size > 6; --size) {
    measure(size, width, top, bottom);
    if (width <= w - 6 && top - bottom <= h - 6) break;
  }
  // When the loop runs out, the last size measured was 7 while size is 6, so both the numbers and
  // the face have to be brought up to date.
  measure(size, width, top, bottom);
  int pen = ox + (w - width) / 2;
  // Centres the rows that are really inked, with y growing downwards. For a height of 40, a top of
  // 12 and a bottom of -3, this is (40 + 15) / 2 - 3 = 24, so the text covers rows 12 to 27.
  const int baseline = oy + (h + (top - bottom)) / 2 - (-bottom);
  for (char ch : text) {
    if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
    // This refers to the face's single glyph slot, which the next FT_Load_Char overwrites, so both
    // passes finish with a letter before the next one is loaded.
    const FT_Bitmap& bm = face->glyph->bitmap;
    // The dark pass has to come first, so that the white letter lies on top of its own edge.
    for (int pass = 0; pass < 2; ++pass) {
      for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
          // Rows in the glyph's buffer are pitch bytes apart, which can be more than its width.
          const float a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col] / 255.0f;
          const int x = pen + face->glyph->bitmap_left + static_cast<int>(col);
          const int y = baseline - face->glyph->bitmap_top + static_cast<int>(row);
          if (pass == 0) {
            for (int dy = -1; dy <= 1; ++dy) {
              // Every glyph pixel darkens a block of three by three. Where blocks overlap the
              // layers add up, two at 0.6 reaching 0.84, so the edge is densest next to the
              // letter.
              for (int dx = -1; dx <= 1; ++dx) c.blend(x + dx, y + dy, {30, 30, 40}, a * 0.6f);
            }
          } else {
            c.blend(x, y, {255, 255, 255}, a);
          }
        }
      }
    }
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
}

// Most kinds are two shapes on top of each other: a dark one first, then the picture's colour with
// a larger inset, so that what remains visible of the first forms the rim. Swapping the two would
// hide the coloured one.
void draw(Canvas& c, FT_Face face, const Picture& p, int ox, int oy) {
  const int w = p.width, h = p.height;
  switch (p.kind) {
    case Kind::Tile:
      fillRounded(c, ox, oy, w, h, 1, 7, shade(p.colour, 0.6f), shade(p.colour, 0.6f));
      fillRounded(c, ox, oy, w, h, 3, 5, shade(p.colour, 1.15f), p.colour);
      // Three fifths of the height is where the caption starts before it is shrunk to fit; a tile
      // of 44 starts at 26.
      caption(c, face, ox, oy, w, h, p.caption, h * 3 / 5);
      break;
    case Kind::Blank:
      fillRounded(c, ox, oy, w, h, 1, 7, shade(p.colour, 0.7f), shade(p.colour, 0.7f));
      fillRounded(c, ox, oy, w, h, 2, 6, p.colour, shade(p.colour, 0.92f));
      break;
    case Kind::Button:
      fillRounded(c, ox, oy, w, h, 0.5f, std::min(w, h) * 0.4f, shade(p.colour, 0.55f), shade(p.colour, 0.55f));
      // With an inset of 2 and a radius of 0.35 of the shorter side, that side needs at least 14
      // pixels to keep the rounding valid.
      fillRounded(c, ox, oy, w, h, 2, std::min(w, h) * 0.35f, shade(p.colour, 1.25f), p.colour);
      caption(c, face, ox, oy, w, h, p.caption, h * 3 / 5);
      break;
    case Kind::Panel:
      // The radii are fixed, so the corners look the same at any size, but both sides need at
      // least 30 pixels: the inner shape takes 4 + 11 from each edge. The fill has one colour from
      // top to bottom, so stretching the middle shows no steps.
      fillRounded(c, ox, oy, w, h, 0.5f, 14, shade(p.colour, 0.5f), shade(p.colour, 0.5f));
      fillRounded(c, ox, oy, w, h, 4, 11, p.colour, p.colour);
      break;
    case Kind::Icon:
      fillDisc(c, ox, oy, w, h, 0.5f, shade(p.colour, 0.55f));
      fillDisc(c, ox, oy, w, h, 3, p.colour);
      caption(c, face, ox, oy, w, h, p.caption, std::min(w, h) / 2);
      break;
    case Kind::Bar:
      // Half a pixel less than a full half circle keeps the bounds of the clamp in order: a bar 12
      // high has radius 5.5 and bounds 5.5 and 6.5.
      fillRounded(c, ox, oy, w, h, 0, std::min(w, h) / 2.0f - 0.5f, shade(p.colour, 1.2f), p.colour);
      break;
    case Kind::Backdrop:
      for (int y = 0; y < h; ++y) {
        // Goes from 1.3 times the colour in the first row to about 0.7 in the last.
        const Colour row = shade(p.colour, 1.3f - 0.6f * static_cast<float>(y) / h);
        // Stripes come from x + y, so they run diagonally; each is 16 pixels wide along a row, and
        // every second one is 6 percent darker. Full coverage leaves no transparent pixel.
        for (int x = 0; x < w; ++x) c.blend(ox + x, oy + y, (x + y) / 16 % 2 ? row : shade(row, 0.94f), 1.0f);
      }
      break;
  }
}

// --- packing and writing ------------------------------------------------------------------------

struct Placed {
  // Points into the sheet's own list, so the sheet must stay alive and unchanged while this is in
  // use.
  const Picture* picture;
  int x, y;
};

// Places all pictures first, because the canvas can only be made once its size is known, then
// draws them and writes the image and its plist from the same positions. The folder must already
// exist. If the image cannot be saved, no plist is written.
bool writeSheet(const Sheet& sheet, const std::string& folder, FT_Face face) {
  // Shelves of a fixed width, in table order.
  constexpr int kWidth = 512, kGap = 2;
  std::vector<Placed> placed;
  int x = 0, y = 0, row = 0, used = 0;
  for (const Picture& p : sheet.pictures) {
    // Starts a new shelf below the tallest picture of the current one. Tiles of 44 take 46 each,
    // so 11 fit: the last ends at 504, and a twelfth would end at 550. A picture must not be wider
    // than 512, or its right side is cut off.
    if (x + p.width > kWidth) {
      x = 0;
      y += row + kGap;
      row = 0;
    }
    placed.push_back({&p, x, y});
    x += p.width + kGap;
    used = std::max(used, x);
    row = std::max(row, p.height);
  }
  // used still includes the gap behind the last picture and can pass the limit by up to 2, hence
  // the min. For "vandrel-2", each backdrop of 480 fills a shelf alone, two more shelves follow,
  // and the sheet comes to 482 by 1390.
  const int width = std::min(kWidth, used), height = y + row;
  Canvas canvas(width, height);
  for (const Placed& p : placed) draw(canvas, face, *p.picture, p.x, p.y);

  auto* image = new engine::Image();
  image->initWithRawData(canvas.px.data(), canvas.px.size(), width, height, 8, false);
  // The result is kept until after the release, so the image is freed on both ways out.
  const bool saved = image->saveToFile(folder + "/" + sheet.name + ".png");
  image->release();
  if (!saved) return false;

  std::ofstream plist(folder + "/" + sheet.name + ".plist");
  plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    "
           "<dict>\n";
  for (const Placed& p : placed) {
    // Nothing is trimmed or turned when packing, so the offset is zero and the source size equals
    // the frame. "char1.png", the second picture of its sheet, gets {{46,0},{44,44}}.
    const int w = p.picture->width, h = p.picture->height;
    plist << "        <key>" << p.picture->name << "</key>\n        <dict>\n"
          << "            <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << w << "," << h << "}}</string>\n"
          << "            <key>offset</key><string>{0,0}</string>\n"
          << "            <key>rotated</key><false/>\n"
          << "            <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "            <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
          << "        </dict>\n";
  }
  plist << "    </dict>\n    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>2</integer>\n"
        << "        <key>textureFileName</key><string>" << sheet.name << ".png</string>\n"
        << "        <key>size</key><string>{" << width << "," << height
        << "}</string>\n    </dict>\n</dict>\n</plist>\n";
  // None of the writes is checked on its own. The stream keeps its failed state, so a file that
  // could not be opened also ends up here as false.
  return static_cast<bool>(plist);
}

}  // namespace

// Returns 2 for wrong arguments, 1 when the font or a sheet fails, and 0 when every sheet is
// written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: placeholder-art <Resources folder>\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const std::string font = std::string(ZO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
  // The face is opened only if the library started, since the second call is skipped when the
  // first one fails. One face serves all sheets, and each caption sets its own size on it.
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, font.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "placeholder-art: cannot load %s\n", font.c_str());
    return 1;
  }
  // The list lives until the loop ends, so the pointers to pictures taken inside writeSheet stay
  // valid.
  for (const Sheet& sheet : sheets()) {
    // The first failure ends the run; sheets written before it stay in the folder.
    if (!writeSheet(sheet, argv[1], face)) {
      std::fprintf(stderr, "placeholder-art: cannot write the sheet %s\n", sheet.name.c_str());
      return 1;
    }
    std::printf("%s/%s.png, .plist: %zu pictures\n", argv[1], sheet.name.c_str(), sheet.pictures.size());
  }
  // The face belongs to the library, so it goes first.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
