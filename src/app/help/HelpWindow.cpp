#include "HelpWindow.h"

#include "Centring.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvale {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("quorvale::HelpWindow", text);
}

QString Heading(const char* text) {
    return QStringLiteral("<h3>%1</h3>").arg(Tr(text).toHtmlEscaped());
}

QString Para(const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString KeysTable(const QList<HelpKey>& keys) {
    QString rows;
    for (const HelpKey& k : keys)
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(k.Keys.toHtmlEscaped(), k.Does.toHtmlEscaped());
    return QStringLiteral("<table>%1</table>").arg(rows);
}

QString HowToPlay() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "How to play")) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "Each of the four pink panels holds four numbers, labelled A, B, C and "
               "D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds "
               "in all four groups at once."))) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "Build it in the blue panel: in each of its six columns pick one "
               "item, a letter, an operation, a letter, an operation, a letter and "
               "the letter of the answer. The line above the columns shows your "
               "equation. Then click \"Check this equation\".")));
}

QString Example() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "An example")) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, "
                                 "D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, "
                                 "D = 18."))) +
           Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                     "(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, "
                                     "(3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = "
                                     "18. So pick A, ×, B, +, C and D in the six columns.")));
}

QString Credit() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "How credit is given")) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "A correct equation at the first try earns 1 point, after a wrong "
                                 "try ½ point. A problem whose solution was shown with \"Show  a "
                                 "solution\" earns nothing."))) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "When a set of problems ends and your share of the credit reaches "
               "the reward level, a reward picture and sound appear. The first "
               "problem after the start is a sample, shown already solved: it does "
               "not count.")));
}

QString Keys(const QList<HelpKey>& keys) {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Keys")) + KeysTable(keys);
}

QString Files(const HelpFacts& facts) {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Settings and rewards")) +
           Para(Tr(QT_TRANSLATE_NOOP(
                       "quorvale::HelpWindow",
                       "\"Options\", at the bottom right, chooses the allowed operations, "
                       "the Max Value, the number of problems per set and the credit "
                       "that earns the reward. They are kept in %1."))
                    .arg(facts.SettingsFile)) +
           Para(Tr(QT_TRANSLATE_NOOP(
                       "quorvale::HelpWindow",
                       "Reward pictures (*.jpg) and sounds (*.wav) are taken from %1."))
                    .arg(facts.RewardFolders.join(QStringLiteral(", ")))) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "If every operation is switched off, the game stops at the start "
                                 "with \"No operations available\". Start it once with "
                                 "--reset-settings: "
                                 "that removes the settings file, and the game starts with the "
                                 "defaults again."))) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "Right-click the window's background for this help, About, full "
                                 "screen and the zoom.")));
}

} // namespace

QString HelpHtml(const HelpFacts& facts) {
    return HowToPlay() + Example() + Credit() + Keys(facts.Keys) + Files(facts);
}

HelpWindow::HelpWindow(const HelpFacts& facts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quorvale Help"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setOpenLinks(false);
    text_->setHtml(HelpHtml(facts));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    FitOnScreen(this, QSize(520, 560));
}

QString AboutText(const AboutFacts& facts) {
    return HelpWindow::tr("Quorvale %1").arg(facts.Version) + QStringLiteral("\n\n") +
           HelpWindow::tr("An arithmetic puzzle for learners.") + QStringLiteral("\n\n") +
           facts.Credit + QStringLiteral("\n") +
           HelpWindow::tr("Free software under the MIT licence.") + QStringLiteral("\n") +
           HelpWindow::tr("Built with Qt %1 and libjpeg.").arg(QString::fromLatin1(qVersion()));
}

void ShowAbout(QWidget* parent, const AboutFacts& facts) {
    ShowTitledMessage(parent, HelpWindow::tr("About Quorvale"), AboutText(facts));
}

} // namespace quorvale
