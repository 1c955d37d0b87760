// The Options dialog Form2: layout, filling on every opening, and OK.
#include "U_SetOptions.h"

#include "AppSettings.h"
#include "FileName.h"
#include "Messages.h"
#include "OpText.h"
#include "SpinField.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <exception>

namespace quorvale {

namespace {

constexpr int MaxValLow = 10, MaxValHigh = 99;
constexpr int ProbSetLow = 1, ProbSetHigh = 20;
constexpr int RewardLow = 0, RewardHigh = 100;

// The level in whole percent, in the field's range. Worked in double and
// clamped before the conversion, so a huge, infinite or NaN level from a
// hand-edited file cannot overflow.
int PercentOfLevel(float level) {
    const double percent = static_cast<double>(level) * 100.0;
    if (std::isnan(percent))
        return RewardLow;
    return static_cast<int>(std::round(std::clamp(percent, double{RewardLow}, double{RewardHigh})));
}

// A label sized to its text. Given room, a text wider than it (a substitute
// font wider than the designed one) is condensed so that it ends before the
// field beside it instead of running under it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int room = 0) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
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

SpinField* MakeField(QWidget* parent, const char* name, int low, int high, int left, int top) {
    auto* field = new SpinField(low, high, parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(left, top, 41, 22);
    return field;
}

// The glyphs come with the first opening (showEvent).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 304, 75, 25);
    return button;
}

} // namespace

} // namespace quorvale

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    using namespace quorvale;

    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(403, 347);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 24, 369, 265);

    // The fields start at 288; keep a few pixels between label and field.
    constexpr int LabelRoom = 288 - 184 - 4;
    Label1 = MakeLabel(this, "Label1", tr("Max Value"), 184, 64, LabelRoom);
    Label2 = MakeLabel(this, "Label2", tr("Problems per set"), 184, 104, LabelRoom);
    Label3 = MakeLabel(this, "Label3", tr("% Correct for reward"), 184, 144, LabelRoom);
    Label4 = MakeLabel(this, "Label4", tr("Allowed Operations"), 56, 40);

    Label5 = new QLabel(tr("Note: any .jpg image files in the program folder are randomly "
                           "displayed with the reward screen,  Any .wav sound files in the "
                           "program folder  are randomly played with the reward screen."),
                        this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setGeometry(40, 192, 297, 81);

    MaxValEdit = MakeField(this, "MaxValEdit", MaxValLow, MaxValHigh, 288, 59);
    MaxValEdit->SetValue(99);

    OpBox = new QListWidget(this);
    OpBox->setObjectName(QStringLiteral("OpBox"));
    OpBox->setGeometry(56, 64, 65, 97);
    QFont opFont(QStringLiteral("MS Sans Serif"), 12);
    opFont.setBold(true);
    OpBox->setFont(opFont);
    OpBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Designed with "*" and "/"; every opening puts the real glyphs in.
    const int itemWidth = OpBox->width() - 2 * OpBox->frameWidth();
    for (const char* text : {"+", "-", "*", "/"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(text), OpBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(itemWidth, 20));
    }

    ProbSetEdit = MakeField(this, "ProbSetEdit", ProbSetLow, ProbSetHigh, 288, 99);
    ProbSetEdit->SetValue(5);
    RewardEdit = MakeField(this, "RewardEdit", RewardLow, RewardHigh, 288, 139);
    RewardEdit->SetValue(75);

    OkBtn = MakeButton(this, "OkBtn", tr("OK"), 96);
    OkBtn->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", tr("Cancel"), 224);

    connect(OkBtn, &QPushButton::clicked, this, &TForm2::OkBtnClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Screen readers name each field after the label beside it.
    Label1->setBuddy(MaxValEdit);
    Label2->setBuddy(ProbSetEdit);
    Label3->setBuddy(RewardEdit);
    Label4->setBuddy(OpBox);

    setTabOrder(MaxValEdit, OpBox);
    setTabOrder(OpBox, ProbSetEdit);
    setTabOrder(ProbSetEdit, RewardEdit);
    setTabOrder(RewardEdit, OkBtn);
    setTabOrder(OkBtn, BitBtn2);
    MaxValEdit->setFocus();

    // Centred on the desktop by its outer size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(411 / 2, 374 / 2));
}

void TForm2::showEvent(QShowEvent* event) {
    // Standard icons search the icon themes and load the image plugins: left
    // out of the game's start-up, they are fetched before the first frame.
    if (!glyphsSet_) {
        glyphsSet_ = true;
        OkBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    // A spontaneous show (restoring a minimised window) is not an opening.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TForm2::FormActivate() {
    using namespace quorvale;
    const Settings& settings = CurrentSettings();

    ProbSetEdit->SetValue(std::clamp(settings.ProblemsPerSet, ProbSetLow, ProbSetHigh));
    MaxValEdit->SetValue(std::clamp(settings.MaxVal, MaxValLow, MaxValHigh));
    RewardEdit->SetValue(PercentOfLevel(settings.RewardLevel));

    OpBox->item(2)->setText(OpText(OpTimes));
    OpBox->item(3)->setText(OpText(OpDivide));

    // Allowed operators are ticked; the others keep the tick the player left.
    for (int i = 0; i < 4; ++i)
        if (settings.OpsAllowed.Contains(OpChars[static_cast<std::size_t>(i)]))
            OpBox->item(i)->setCheckState(Qt::Checked);
}

void TForm2::OkBtnClick() {
    using namespace quorvale;
    setResult(QDialog::Accepted);

    StoredOptions options;
    options.UsePlus = OpBox->item(0)->checkState() == Qt::Checked;
    options.UseMinus = OpBox->item(1)->checkState() == Qt::Checked;
    options.UseTimes = OpBox->item(2)->checkState() == Qt::Checked;
    options.UseDivide = OpBox->item(3)->checkState() == Qt::Checked;
    options.ProblemsPerSet = ProbSetEdit->Value();
    options.RewardLevel = RewardEdit->Value() / 100.0;
    options.MaxVal = MaxValEdit->Value();

    const QString path = SettingsFilePath();
    try {
        SaveOptions(FileNameToBytes(path).toStdString(), options, LocaleDecimalSeparator());
    } catch (const std::exception&) {
        ShowError(this, tr("Unable to write to %1.").arg(path));
    }
    accept();
}
