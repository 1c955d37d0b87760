#include "Fonts.h"

#include <QFont>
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

// Every installed family, listed once: no font is loaded for it, and no
// alias is resolved per question.
const QStringList& Installed() {
    static const QStringList families = [] {
        QStringList all = QFontDatabase::families();
        // Qt lists fontconfig's three generic names among the families; they
        // name no face of their own.
        for (const char* generic : {"Serif", "Sans Serif", "Monospace"})
            all.removeAll(QString::fromLatin1(generic));
        return all;
    }();
    return families;
}

} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), StandIns());
}

QString InterfaceFamily() {
    static const QString family = [] {
        for (const QString& face : StandIns())
            if (FamilyInstalled(face))
                return face;
        return QStringLiteral("MS Sans Serif"); // fontconfig picks, as it would anyway
    }();
    return family;
}

bool FamilyInstalled(const QString& family) {
    return Installed().contains(family, Qt::CaseInsensitive);
}

QFont InterfaceFont(int points, bool bold, int stretch) {
    return Shared(Unit::Points, points, bold, stretch);
}

QFont InterfacePixelFont(int pixels, bool bold) {
    return Shared(Unit::Pixels, pixels, bold, QFont::Unstretched);
}

QFont CheeringStandIn() {
    QFont font(QStringLiteral("Comic Neue"));
    if (!FamilyInstalled(font.family()))
        font = QFont(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    return font;
}

} // namespace quorvale
