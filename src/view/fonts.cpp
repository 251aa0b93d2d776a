#include "view/fonts.h"

#include <QStringList>
#include <cmath>

namespace lx::view {

namespace {

const QString ming = QStringLiteral("AR PL UMing TW");
const QString kai = QStringLiteral("AR PL UKai TW");

struct Substitution {
    const char* windowsName;  // UTF-8
    const char* family;
};

const Substitution table[] = {
    {"新細明體", "AR PL UMing TW"},
    {"細明體", "AR PL UMing TW"},
    {"新细明体", "AR PL UMing TW"},
    {"细明体", "AR PL UMing TW"},
    {"PMingLiU", "AR PL UMing TW"},
    {"MingLiU", "AR PL UMing TW"},
    {"標楷體", "AR PL UKai TW"},
    {"标楷体", "AR PL UKai TW"},
    {"DFKai-SB", "AR PL UKai TW"},
    {"金梅毛行書", "AR PL UKai TW"},
    {"Comic Sans MS", "Comic Neue"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Zurich BlkEx BT", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// Brush and regular-script faces of the Chinese font makers all look closest to Kai.
bool looksLikeKai(const QString& name) {
    static const char* const marks[] = {"楷", "行書", "行书", "毛筆", "隸", "魏碑", "草書", "Kai", "KAI"};
    for (const char* m : marks)
        if (name.contains(QString::fromUtf8(m))) return true;
    return false;
}

bool hasCjk(const QString& name) {
    for (QChar c : name)
        if (c.unicode() >= 0x2E80) return true;
    return false;
}

}  // namespace

QString substituteFamily(const std::string& windowsName) {
    const QString name = QString::fromStdString(windowsName).trimmed();
    for (const Substitution& s : table)
        if (name.compare(QString::fromUtf8(s.windowsName), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(s.family);
    if (looksLikeKai(name)) return kai;
    // Any other Chinese face (明體, 黑體, 圓體 ...) is closest to Ming among the installed fonts.
    if (hasCjk(name) || name.isEmpty()) return ming;
    return name;
}

void installFontSubstitutions() {
    for (const Substitution& s : table) {
        const QString name = QString::fromUtf8(s.windowsName);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, {QString::fromUtf8(s.family), ming});
    }
}

int pixelSizeOf(double points, int scale) {
    // The toolkit chose a whole pixel size for the design; the view's scale enlarges that.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))) * std::max(1, scale);
}

QFont qtFont(const forms::Font& f, int scale) {
    QFont font;
    const QString family = substituteFamily(f.name);
    // Chinese text in a Latin face falls back to the Ming face, as Windows' font linking did.
    QStringList families{family};
    if (family != ming && family != kai) families << ming;
    font.setFamilies(families);
    font.setPixelSize(pixelSizeOf(f.size, scale));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

}  // namespace lx::view
