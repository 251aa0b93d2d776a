// glyph painter
