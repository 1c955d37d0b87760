// The main window on today's desktops, beside its designed controls: where it
// opens and how large, the layout scaled with the window, the keys, the menu
// on the window's background, help and About, and the size kept for a system
// install's player.
#include "AppSettings.h"
#include "HelpPicture.h"
#include "HelpWindow.h"
#include "Install.h"
#include "LevelNames.h"
#include "Levels.h"
#include "ProgressModule.h"
#include "ScaledLayout.h"
#include "Translations.h"
#include "UMakeCaption.h"
#include "U_Quorvale.h"
#include "WindowMenu.h"
#include "WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>

using namespace quorvale;

namespace {

const QSize Designed(640, 453);
// Frame and title bar around the designed inside: the design's outer
// 648 x 480, which is all a window not yet shown can go by.
const QSize Frame(648 - 640, 480 - 453);

QRect AvailableArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), Designed + Frame);
}

QString KeysText(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& k : action->shortcuts())
        keys << k.toString(QKeySequence::NativeText);
    keys.removeDuplicates();
    return keys.join(QStringLiteral(", "));
}

} // namespace

TForm1::~TForm1() = default;

void TForm1::PlaceOnScreen() {
    layout_ = std::make_unique<ScaledLayout>(this, Designed);
    layout_->Capture();
    const std::optional<WindowState> kept = LoadWindowState();
    const Placement at = PlaceWindow(Designed, Frame, AvailableArea(this),
                                     kept ? std::optional<QSize>(kept->Client) : std::nullopt);
    // The controls keep their proportions: a smaller window would cut them off.
    setMinimumSize(at.Smallest);
    resize(at.Client);
    move(at.TopLeft);
    if (kept && kept->Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    layout_->FitToWindow();
}

void TForm1::RunMenu(WindowMenu& menu) {
    menu.Run(MenuEntry::Help, [this] { ShowHelp(); });
    menu.Run(MenuEntry::About, [this] { ShowAboutBox(); });
    menu.Run(MenuEntry::NewProblem, [this] { GenerateBtnClick(); });
    menu.Run(MenuEntry::FullScreen, [this] { ToggleFullScreen(); });
    menu.Run(MenuEntry::ZoomIn, [this] { ZoomIn(); });
    menu.Run(MenuEntry::ZoomOut, [this] { ZoomOut(); });
    menu.Run(MenuEntry::ActualSize, [this] { ZoomActualSize(); });
    menu.Run(MenuEntry::SheetCode, [this] { EnterSheetCode(); });
    menu.Run(MenuEntry::Quit, [this] { close(); });
}

void TForm1::ShowHelp() {
    if (!help_) {
        HelpFacts facts;
        for (const QAction* a : actions())
            if (!a->isSeparator() && !a->shortcuts().isEmpty())
                facts.Keys.push_back({KeysText(a), a->iconText()});
        facts.Keys.push_back({tr("Tab"), tr("Go to the next control")});
        facts.Keys.push_back(
            {QStringLiteral("A B C D + - * /"), tr("Choose in the column that has the focus")});
        facts.Keys.push_back({tr("Enter"), tr("Check the equation, in the blue panel")});
        // Paths as the system writes them: with backslashes on Windows.
        facts.SettingsFile = QDir::toNativeSeparators(SettingsFilePath());
        for (const QString& folder : CurrentFolders().Rewards)
            facts.RewardFolders << QDir::toNativeSeparators(folder);
        facts.RecordFile = QDir::toNativeSeparators(ProgressFilePath());
        if (const std::optional<QString> sizeFile = WindowStateFile())
            facts.WindowSizeFile = QDir::toNativeSeparators(*sizeFile);
        for (std::size_t i = 0; i < Levels.size(); ++i)
            facts.Levels << LevelName(i);
        facts.SetsBeforeNextLevel = RewardedSetsBeforeOffer;
        for (const QAction* a : actions())
            if (!a->isSeparator())
                facts.MenuEntries << a->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        facts.Picture = HelpPictureFile(InstalledLanguage());
        help_ = new HelpWindow(facts, this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::ShowAboutBox() {
    ShowAbout(this, AboutFacts{QCoreApplication::applicationVersion(), CreditLine()});
}

void TForm1::ToggleFullScreen() {
    if (isFullScreen()) {
        if (maximizedBeforeFullScreen_)
            showMaximized();
        else
            showNormal();
        return;
    }
    maximizedBeforeFullScreen_ = isMaximized();
    showFullScreen();
}

double TForm1::LayoutFactor() const {
    return layout_ ? layout_->Factor() : 1.0;
}

void TForm1::ZoomIn() {
    ZoomTo(ZoomedIn(LayoutFactor()));
}

void TForm1::ZoomOut() {
    ZoomTo(ZoomedOut(LayoutFactor()));
}

void TForm1::ZoomActualSize() {
    ZoomTo(1.0);
}

void TForm1::ZoomTo(double factor) {
    if (isFullScreen() || isMaximized())
        showNormal();
    const QRect area = AvailableArea(this);
    const QSize outer = frameGeometry().size() - size();
    // No larger than the screen has room for, and never smaller than allowed.
    factor = std::min(factor, FitFactor(area.size() - outer, Designed));
    const QSize client = QSize(Scaled(Designed.width(), factor), Scaled(Designed.height(), factor))
                             .expandedTo(minimumSize());
    resize(client);
    // Grown past the area's edge, the window moves back inside it.
    QRect frame(pos(), client + outer);
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() != pos())
        move(frame.topLeft());
}

void TForm1::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->isAccepted())
        SaveWindowState(WindowState{normalGeometry().size(), isMaximized()});
}
