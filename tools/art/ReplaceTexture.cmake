# A frame file naming another texture file: IN with the texture FROM replaced by TO, into OUT.
file(READ "${IN}" text)
string(REPLACE "<string>${FROM}</string>" "<string>${TO}</string>" text "${text}")
file(WRITE "${OUT}" "${text}")
