#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quorvale {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
}

QFont CheeringStandIn() {
    QFont font(QStringLiteral("Comic Neue"));
    if (!QFontDatabase::hasFamily(font.family()))
        font = QFont(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    return font;
}

} // namespace quorvale
