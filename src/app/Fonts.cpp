#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <tuple>

namespace quorvale {

namespace {

const QStringList& StandIns() {
    static const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    return faces;
}

enum class Unit { Points, Pixels };

QFont Shared(Unit unit, int size, bool bold, int stretch) {
    // Widgets are made on one thread only. Never destroyed: a font must not
    // outlive the application's font engines, which go with it.
    static auto* made = new std::map<std::tuple<Unit, int, bool, int>, QFont>;
    const auto key = std::make_tuple(unit, size, bold, stretch);
    if (const auto it = made->find(key); it != made->end())
        return it->second;
    QFont font(InterfaceFamily());
    if (unit == Unit::Points)
        font.setPointSize(size);
    else
        font.setPixelSize(size);
    font.setBold(bold);
    if (stretch != QFont::Unstretched)
        font.setStretch(stretch);
    return made->emplace(key, font).first->second;
}

} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), StandIns());
}

QString InterfaceFamily() {
    static const QString family = [] {
        // One list of the installed families (no font is loaded for it),
        // rather than one alias resolution per candidate.
        const QStringList installed = QFontDatabase::families();
        for (const QString& face : StandIns())
            if (installed.contains(face, Qt::CaseInsensitive))
                return face;
        return QStringLiteral("MS Sans Serif"); // fontconfig picks, as it would anyway
    }();
    return family;
}

QFont InterfaceFont(int points, bool bold, int stretch) {
    return Shared(Unit::Points, points, bold, stretch);
}

QFont InterfacePixelFont(int pixels, bool bold) {
    return Shared(Unit::Pixels, pixels, bold, QFont::Unstretched);
}

} // namespace quorvale
