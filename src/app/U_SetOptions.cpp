// The Options dialog Form2: layout, filling on every opening, and OK.
#include "U_SetOptions.h"

#include "AppSettings.h"
#include "Centring.h"
#include "FileName.h"
#include "Fonts.h"
#include "Install.h"
#include "Labels.h"
#include "OpText.h"
#include "SpinField.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>

namespace quorvale {

namespace {

// A label sized to its text. Given room, a text wider than it (a substitute
// font wider than the designed one) is condensed so that it ends before the
// field beside it instead of running under it.
QLabel* MakeFittedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int room = 0) {
    QLabel* label = MakeLabel(parent, QLatin1String(name), text, QPoint(left, top));
    if (room > 0) {
        QFont font = label->font();
        for (int stretch = 100; stretch > 70 && QFontMetrics(font).horizontalAdvance(text) > room;
             stretch -= 2)
            font.setStretch(stretch - 2);
        label->setFont(font);
    }
    label->adjustSize();
    return label;
}

// A number field offering its setting's range, with its designed value.
SpinField* MakeField(QWidget* parent, const char* name, const SettingRow& setting, int left,
                     int top) {
    auto* field = new SpinField(setting.OfferedLow, setting.OfferedHigh, parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(left, top, 41, 22);
    field->SetValue(setting.Designed);
    return field;
}

// The glyphs come with the first opening (showEvent).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 304, 75, 25);
    return button;
}

// The folder the settings file is in, as a message shows a file name.
QString SettingsFolderForMessage() {
    const QString path = SettingsFilePath();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return DisplayFileName(slash <= 0 ? QStringLiteral("/") : path.left(slash));
}

// Why the settings file could not be written, in the player's words.
QString SaveFailureReason(FileFailure failure, int error) {
    switch (failure) {
    case FileFailure::Folder:
        return TForm2::tr("A folder has the name of the settings file.");
    case FileFailure::NotRegular:
        return TForm2::tr("The settings file is not an ordinary file but a device or a pipe.");
    case FileFailure::TooLarge:
        return TForm2::tr("The settings file is too large.");
    default:
        break;
    }
    switch (error) {
    case ENOTDIR:
        return TForm2::tr("A file stands where the folder %1 should be.")
            .arg(SettingsFolderForMessage());
    case ENOENT:
        return TForm2::tr("The folder %1 does not exist.").arg(SettingsFolderForMessage());
    case EACCES:
    case EPERM:
        return TForm2::tr("You are not allowed to change the settings file or its folder.");
    case EROFS:
        return TForm2::tr("The settings file is on a disk that can only be read.");
    case ENOSPC:
#ifdef EDQUOT // Windows tells a quota as a full disk
    case EDQUOT:
#endif
    case EFBIG:
        return TForm2::tr("There is no room left on the disk.");
    case EAGAIN:
        return TForm2::tr("Another program is using the settings file.");
    default:
        return TForm2::tr("The system reports: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// The designed box, "Unable to write to PATH.", with the reason below it.
void ShowSaveFailure(QWidget* parent, const QString& reason) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvale"),
                    TForm2::tr("Unable to write to %1.").arg(DisplayFileName(SettingsFilePath())),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

} // namespace quorvale

namespace quorvale {
namespace {

// The designed window: its outer size is 411 x 374, the client area below
// the title bar and inside the frame 403 x 347.
constexpr QSize ClientSize(403, 347);
constexpr QSize OuterSize(411, 374);
// The fields start at 288; keep a few pixels between label and field.
constexpr int LabelRoom = 288 - 184 - 4;

} // namespace
} // namespace quorvale

// Built in the designed order of creation, step by step: the frame, the
// labels and the note, the fields with the operator list, the buttons.
TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    BuildWindow();
    BuildLabels();
    BuildFields();
    BuildButtons();
    SetTabOrder();
    CentreOnDesktop();
}

void TForm2::BuildWindow() {
    using namespace quorvale;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(InterfaceFont(8));
    resize(ClientSize);

    FieldsFrame = new QFrame(this);
    FieldsFrame->setObjectName(QStringLiteral("Bevel1"));
    FieldsFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    FieldsFrame->setGeometry(16, 24, 369, 265);
}

void TForm2::BuildLabels() {
    using namespace quorvale;
    MaxValLabel = MakeFittedLabel(this, "Label1", tr("Max Value"), 184, 64, LabelRoom);
    ProbSetLabel = MakeFittedLabel(this, "Label2", tr("Problems per set"), 184, 104, LabelRoom);
    RewardLabel = MakeFittedLabel(this, "Label3", tr("% Correct for reward"), 184, 144, LabelRoom);
    OpsLabel = MakeFittedLabel(this, "Label4", tr("Allowed Operations"), 56, 40);

    NoteLabel = new QLabel(tr("Note: any .jpg image files in the program folder are randomly "
                              "displayed with the reward screen,  Any .wav sound files in the "
                              "program folder  are randomly played with the reward screen."),
                           this);
    if (const auto folder = quorvale::PlayerRewardsFolderForNote())
        NoteLabel->setText(tr("Note: any .jpg image files in %1 are randomly displayed with the "
                              "reward screen,  Any .wav sound files in that folder  are randomly "
                              "played with the reward screen.")
                               .arg(*folder));
    NoteLabel->setObjectName(QStringLiteral("Label5"));
    NoteLabel->setFont(InterfaceFont(10));
    NoteLabel->setWordWrap(true);
    NoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NoteLabel->setGeometry(40, 192, 297, 81);
}

// The three fields and the operator list, in the designed order of creation
// (Max Value, the list, Problems per set, % Correct).
void TForm2::BuildFields() {
    using namespace quorvale;
    MaxValEdit = MakeField(this, "MaxValEdit", SettingNamed("MaxVal"), 288, 59);

    OpBox = new QListWidget(this);
    OpBox->setObjectName(QStringLiteral("OpBox"));
    OpBox->setGeometry(56, 64, 65, 97);
    OpBox->setFont(InterfaceFont(12, true));
    OpBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Designed with "*" and "/"; every opening puts the real glyphs in.
    const int itemWidth = OpBox->width() - 2 * OpBox->frameWidth();
    for (const char* text : {"+", "-", "*", "/"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(text), OpBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(itemWidth, 20));
    }

    ProbSetEdit = MakeField(this, "ProbSetEdit", SettingNamed("ProblemsPerSet"), 288, 99);
    RewardEdit = MakeField(this, "RewardEdit", SettingNamed("RewardLevel"), 288, 139);

    // Screen readers name each field after the label beside it.
    MaxValLabel->setBuddy(MaxValEdit);
    ProbSetLabel->setBuddy(ProbSetEdit);
    RewardLabel->setBuddy(RewardEdit);
    OpsLabel->setBuddy(OpBox);
}

void TForm2::BuildButtons() {
    using namespace quorvale;
    OkBtn = MakeButton(this, "OkBtn", tr("OK"), 96);
    OkBtn->setDefault(true);
    CancelBtn = MakeButton(this, "BitBtn2", tr("Cancel"), 224);

    connect(OkBtn, &QPushButton::clicked, this, &TForm2::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The designed keyboard order; the focus starts in the first field.
void TForm2::SetTabOrder() {
    setTabOrder(MaxValEdit, OpBox);
    setTabOrder(OpBox, ProbSetEdit);
    setTabOrder(ProbSetEdit, RewardEdit);
    setTabOrder(RewardEdit, OkBtn);
    setTabOrder(OkBtn, CancelBtn);
    MaxValEdit->setFocus();
}

// Centred on the desktop by its outer size.
void TForm2::CentreOnDesktop() {
    quorvale::CentreOnScreen(this, QGuiApplication::primaryScreen(), quorvale::OuterSize);
}

void TForm2::showEvent(QShowEvent* event) {
    // Standard icons search the icon themes and load the image plugins: left
    // out of the game's start-up, they are fetched before the first frame.
    if (!glyphsSet_) {
        glyphsSet_ = true;
        OkBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    // A spontaneous show (restoring a minimised window) is not an opening.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

quorvale::SpinField* TForm2::FieldFor(quorvale::OptionsControl control) const {
    using quorvale::OptionsControl;
    switch (control) {
    case OptionsControl::MaxValEdit:
        return MaxValEdit;
    case OptionsControl::ProbSetEdit:
        return ProbSetEdit;
    case OptionsControl::RewardEdit:
        return RewardEdit;
    case OptionsControl::OpBoxTick:
        break;
    }
    return nullptr;
}

QListWidgetItem* TForm2::TickFor(const quorvale::SettingRow& row) const {
    return OpBox->item(quorvale::OpPosition(row.Op));
}

void TForm2::FormActivate() {
    using namespace quorvale;
    const OptionValues shown(CurrentSettings());
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const SettingRow& row = SettingRows[i];
        if (row.Control != OptionsControl::OpBoxTick) {
            FieldFor(row.Control)->SetValue(shown[i]);
            continue;
        }
        // The real glyphs replace the designed "*" and "/". Allowed operators
        // are ticked; the others keep the tick the player left.
        TickFor(row)->setText(OpText(row.Op));
        if (shown[i] != 0)
            TickFor(row)->setCheckState(Qt::Checked);
    }
}

void TForm2::OkBtnClick() {
    using namespace quorvale;
    setResult(QDialog::Accepted);

    OptionValues options;
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const SettingRow& row = SettingRows[i];
        options[i] = row.Control == OptionsControl::OpBoxTick
                         ? (TickFor(row)->checkState() == Qt::Checked ? 1 : 0)
                         : FieldFor(row.Control)->Value();
    }

    PrepareSettingsFolder();
    try {
        SaveOptions(SettingsFilePathBytes(), options, LocaleDecimalSeparator());
    } catch (const SettingsWriteError& e) {
        ShowSaveFailure(this, SaveFailureReason(e.Failure(), e.Errno()));
    } catch (const std::exception&) {
        ShowSaveFailure(this, QString());
    }
    accept();
}
