/*
 * Grabs the live window as an image, frames each visible part and sets a numbered disc at its
 * corner. WindowParts drives the work: for each entry PartRect finds the area its controls cover,
 * and DrawBadge adds the number. The help page walks the same table for its list, so an entry's
 * place is what ties a number in the picture to its explanation.
 */
#include "HelpPicture.h"

#include "Install.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace quorvale {

// QT_TRANSLATE_NOOP only marks the texts, so the table holds the source strings and the help page
// translates them as it is built. The names must equal the widgets' object names. Moving an entry
// renumbers both picture and list, so shipped pictures have to be drawn again.
const std::array<WindowPart, 12> WindowParts{{
    {"Panel1 Panel2 Panel3 Panel4",
     QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                       "The four groups of numbers, each with A, B, C and D. Under each group, "
                       "the equation of a solution once it is shown.")},
    {"Memo1", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "The rules of the game.")},
    {"InstructLbl", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "What to do next.")},
    {"V1Box O1Box V2Box O2Box V3Box AnsBox",
     QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                       "The six columns where you build your equation: a letter, an operation, "
                       "a letter, an operation, a letter and the letter of the answer.")},
    {"EqLbl", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Your equation as you build it.")},
    {"CheckBtn", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Checks your equation.")},
    {"ProbLbl", QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                  "Which problem of the set this is. Point at it to see the sheet "
                                  "code of the problems you are playing.")},
    {"GenerateBtn", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Skips to a new problem.")},
    {"SolveBtn", QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                   "Shows a solution; the problem then earns no credit.")},
    {"ScoreLbl", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Your score in this set.")},
    {"ResetBtn", QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Starts a new set.")},
    {"OptionBtn",
     QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                       "The operations, the Max Value, the problems per set and the reward "
                       "level.")},
}};

namespace {

const QColor Mark(200, 0, 0);
constexpr int Badge = 20;      // the number's disc, in pixels at 100 %: the help shows it smaller
constexpr int BadgeInside = 6; // of the disc over the part's corner
constexpr qreal Pen = 2.0;

// Unites the controls' rectangles in the window's coordinates. A name that is not found, or a
// control that is hidden, adds nothing; with none left the result is empty and the caller skips
// the part.
QRect PartRect(const QWidget& window, const WindowPart& part) {
    QRect united;
    for (const QString& name :
         QString::fromLatin1(part.Controls).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto* control = window.findChild<QWidget*>(name);
        if (control && control->isVisible())
            united |= QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    }
    return united;
}

// A disc with the number just outside the part's top left corner, so that
// it hides little of the part, kept on the picture.
void DrawBadge(QPainter& p, const QRect& part, int number, const QSize& picture) {
    // With 20 and 6 the disc starts 14 pixels left of and above the corner: a part at (100, 50)
    // gets its disc at (86, 36). A part at x = 5 would give -9, which the clamp below moves to 0.
    // The clamp needs a picture at least Badge wide and high.
    const int out = Badge - BadgeInside;
    QRect disc(part.topLeft() - QPoint(out, out), QSize(Badge, Badge));
    disc.moveLeft(std::clamp(disc.left(), 0, picture.width() - Badge));
    disc.moveTop(std::clamp(disc.top(), 0, picture.height() - Badge));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Mark);
    p.drawEllipse(disc);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(Badge * 3 / 5);
    p.setFont(f);
    p.drawText(disc, Qt::AlignCenter, QString::number(number));
}

} // namespace

QImage MarkedWindowPicture(QWidget& window) {
    QImage picture = window.grab().toImage();
    // The painter must see raw pixels, because the scale below applies the screen's ratio itself;
    // left in place, the ratio would count twice. At ratio 2 a part at x = 100 is drawn at pixel
    // 200.
    picture.setDevicePixelRatio(1.0);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(window.devicePixelRatioF(), window.devicePixelRatioF());
    for (std::size_t i = 0; i < WindowParts.size(); ++i) {
        const QRect part = PartRect(window, WindowParts[i]);
        // The number comes from i, so a skipped part leaves a gap and later parts keep the numbers
        // they have in the help's list.
        if (part.isEmpty())
            continue;
        // Pen and brush are set anew for each part, since DrawBadge leaves its own behind and its
        // brush would fill the next frame.
        p.setPen(QPen(Mark, Pen));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(part).adjusted(-1, -1, 1, 1), 3, 3);
        DrawBadge(p, part, static_cast<int>(i) + 1, window.size());
    }
    return picture;
}

// "de" gives help/window-de.png under the shipped data folder. The folder's string is joined as it
// is, with no separator added.
QString HelpPictureFile(const QString& language) {
    return ShippedDataFolder() + QStringLiteral("help/window-%1.png")
                                     .arg(language.isEmpty() ? QStringLiteral("en") : language);
}

} // namespace quorvale
