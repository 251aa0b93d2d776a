#pragma once
// match's pictures that the design holds or the disc brings: the level windows' backgrounds and
// the picture level two shows once Esc restarts it. Texts of the levels are drawn over them in
// their own colours, so each is toned to keep those colours readable.
#include <QColor>
#include <QImage>
#include <QSize>

namespace lx::match::art {

// The contrast ratio of two colours by their relative luminance (1 : 1 .. 21 : 1); texts want 4.5.
double contrast(QColor a, QColor b);

// The background of level window `digit` ('1'..'6'): a gradient in the level's hue with a faint
// lattice, dark where the level's page labels (上一頁, 下一頁) are light, light where they are dark.
QImage levelBackground(char digit, QSize size);

// lxtyp\jbackgd2.jpg of the stand-in disc: level two shows it under white page labels.
QImage restartBackground(QSize size);

}  // namespace lx::match::art
