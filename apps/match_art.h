#pragma once
// match's pictures that the design holds or the disc brings: the level windows' backgrounds and
// the picture level two shows once Esc restarts it. Both are dark grounds for the levels' light
// texts; the level windows put light plates behind their dark texts themselves.
#include <QColor>
#include <QImage>
#include <QSize>

namespace lx::match::art {

// The contrast ratio of two colours by their relative luminance (1 : 1 .. 21 : 1); texts want 4.5.
double contrast(QColor a, QColor b);

// The background of level window `digit` ('1'..'6'): a gradient down from the level's ground
// colour with a faint lattice.
QImage levelBackground(char digit, QSize size);

// lxtyp\jbackgd2.jpg of the stand-in disc: level two's ground in green.
QImage restartBackground(QSize size);

}  // namespace lx::match::art
