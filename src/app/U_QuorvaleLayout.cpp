// Building the main window's controls: positions and sizes in pixels at
// 96 dpi, fonts in points, colours as the game has always shown them.
#include "AnswerColumn.h"
#include "Fonts.h"
#include "GroupPanel.h"
#include "Labels.h"
#include "NumberField.h"
#include "OpText.h"
#include "ScaledLayout.h"
#include "U_Quorvale.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

using quorvale::AnswerColumn;
using quorvale::MakeLabel;
using quorvale::OpText;
using quorvale::SetColumnItems;

const QColor PanelPink(237, 192, 221);
const QColor RulesYellow(255, 255, 0);
const QColor AnswerAqua(0, 255, 255);

// The window's own face at another size: one shared font per size and weight.
QFont WithSize(int points, bool bold = false) {
    return quorvale::InterfaceFont(points, bold);
}

// Text on the design's own colours is the design's too, as under the default
// palette: a dark desktop palette's white text would not read on pastel.
// Buttons on a panel keep the desktop's, face and text together.
const QColor DesignedText(0, 0, 0);

// Both background roles are set because Qt widgets differ in which one they paint: frames and
// labels use Window with WindowText, text edits and lists use Base with Text. Button and
// ButtonText are left out, so a push button inside a coloured panel is not tinted. Child widgets
// inherit these roles unless they set their own.
void Colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::WindowText, DesignedText);
    p.setColor(QPalette::Text, DesignedText);
    w->setPalette(p);
    // Without this a plain child widget does not fill its own background, and the parent's colour
    // would show instead of c.
    w->setAutoFillBackground(true);
}

// The parent owns the returned panel. The rectangle is in the parent's coordinates, and controls
// placed on the panel later count from the panel's own corner.
QFrame* MakePanel(QWidget* parent, const char* name, QRect r, const QColor& c) {
    auto* panel = new quorvale::GroupPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(r);
    Colour(panel, c);
    return panel;
}

// The rules as separate lines, each as it has always read; the source texts
// of their translations.
const char* const RulesLines[] = {
    QT_TRANSLATE_NOOP("TForm1", "Above are 4 groups of 4 numbers.  Each "),
    QT_TRANSLATE_NOOP("TForm1", "number within a group is labeled as A, B, C, or "),
    QT_TRANSLATE_NOOP("TForm1", "D.  Combine some arrangement of the four "),
    QT_TRANSLATE_NOOP("TForm1", "numbers with two operands to form a valid "),
    QT_TRANSLATE_NOOP("TForm1", "equation of the form (N1 op1 N2) op2 N3 = "),
    QT_TRANSLATE_NOOP("TForm1", "N4.   For example, numbers shown above "),
    QT_TRANSLATE_NOOP("TForm1", "satisfy  the equation shown in the box at right."),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "Click the \"Generate New Problem\" button and "),
    QT_TRANSLATE_NOOP("TForm1", "then enter your solution in the box by selecting "),
    QT_TRANSLATE_NOOP("TForm1", "the four variables and the two operators."),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "Get enough equations correct and you'll get a "),
    QT_TRANSLATE_NOOP("TForm1", "reward."),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "(Click Options button for more problem "),
    QT_TRANSLATE_NOOP("TForm1", "choices.)"),
};

// Field and label names per group, letters A, B, C, D.
const char* const FieldNames[4][4] = {
    {"Edit1", "Edit4", "Edit2", "Edit3"},
    {"Edit5", "Edit6", "Edit8", "Edit7"},
    {"Edit17", "Edit18", "Edit20", "Edit19"},
    {"Edit13", "Edit14", "Edit16", "Edit15"},
};
// Number of the label for letter A; B, C and D follow on. Group 1 gets Label5 to Label8 and group
// 4 gets Label21 to Label24. Label1 to Label4 are the solution lines, so these ranges must stay
// clear of them.
const int LetterLabelBase[4] = {5, 13, 17, 21};
// A and B stand above C and D. Each field in FieldAt has the same left edge as its letter and
// starts 16 pixels lower, so the two tables have to be changed together.
const QPoint LetterAt[4] = {{16, 8}, {80, 8}, {16, 72}, {80, 72}};
const QPoint FieldAt[4] = {{16, 24}, {80, 24}, {16, 88}, {80, 88}};

} // namespace

// Fills NumberFields and SolutionLines, indexed from 0 by group and letter, and creates the rules
// box. SetTabOrder reads the fields and RulesText, so it can run only after this.
void TForm1::BuildPanels() {
    const char* const panelNames[4] = {"Panel1", "Panel2", "Panel3", "Panel4"};
    for (int g = 0; g < 4; ++g) {
        // Panels are 145 wide at a step of 160, which leaves gaps of 15. The fourth starts at 8 +
        // 160 * 3 = 488 and ends at 633, inside the designed width of 640.
        QFrame* panel = MakePanel(this, panelNames[g], QRect(8 + 160 * g, 16, 145, 169), PanelPink);
        panel->setAccessibleName(tr("Group %1").arg(g + 1));
        for (int k = 0; k < 4; ++k) {
            const QString letter(QChar(u'A' + k));
            QLabel* l = MakeLabel(panel, QStringLiteral("Label%1").arg(LetterLabelBase[g] + k),
                                  letter, LetterAt[k]);
            l->setFont(WithSize(10, true));
            // The size is measured with the current font, so this has to follow setFont; the other
            // way round the bold letter could be cut off.
            l->adjustSize();
            quorvale::MarkSizedToText(l);

            auto* field = new quorvale::NumberField(panel);
            // The names follow no formula from g and k: in group 1 the letter B is Edit4 and C is
            // Edit2. They come from the table for that reason.
            field->setObjectName(QLatin1String(FieldNames[g][k]));
            field->setGeometry(QRect(FieldAt[k], QSize(33, 32)));
            field->setFont(WithSize(14));
            field->setAccessibleName(tr("Group %1, %2").arg(g + 1).arg(letter));
            NumberFields[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = field;
        }
        QLabel* line = MakeLabel(panel, QStringLiteral("Label%1").arg(g + 1), QStringLiteral("..."),
                                 QPoint(16, 136));
        // A fixed size, not one fitted to the first text "...", leaves room for a longer solution.
        // From 16 it reaches 141 of the panel's 145 pixels.
        line->resize(125, 16);
        // A label's accessible name would hide its text from screen readers.
        line->setAccessibleDescription(tr("Solution of group %1").arg(g + 1));
        SolutionLines[static_cast<std::size_t>(g)] = line;
    }

    RulesText = new QPlainTextEdit(this);
    RulesText->setObjectName(QStringLiteral("Memo1"));
    RulesText->setGeometry(8, 208, 225, 233);
    RulesText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RulesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RulesText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A text edit otherwise takes the Tab key as input, and the keyboard order, which passes
    // through this box, would stop here.
    RulesText->setTabChangesFocus(true);
    // The rules are laid out line by line for this box; a thin margin and a
    // slightly condensed face keep each line on one row as intended.
    RulesText->document()->setDocumentMargin(2);
    RulesText->setFont(quorvale::InterfaceFont(8, false, 94));
    Colour(RulesText, RulesYellow);
    QStringList rules;
    // The table holds only marked source texts; the translation is looked up here, when the window
    // is built. The context "TForm1" in the table has to match this class for tr to find them.
    for (const char* line : RulesLines)
        rules << tr(line);
    RulesText->setPlainText(rules.join(QLatin1Char('\n')));
    RulesText->setAccessibleName(tr("Rules"));
}

// The panel comes first because everything else here is its child. Its right edge, 248 + 385 =
// 633, lines up with that of the fourth number panel.
void TForm1::BuildAnswerPanel() {
    AnswerPanel = MakePanel(this, "Panel5", QRect(248, 208, 385, 169), AnswerAqua);
    AnswerPanel->setAccessibleName(tr("Your equation"));

    InstructLbl = MakeLabel(AnswerPanel, QStringLiteral("InstructLbl"), QString(), QPoint(8, 5));
    // The label starts empty and wraps its text within this box. It ends at 5 + 44 = 49, just
    // above the equation at 56, so a text of more rows than fit would be cut off.
    InstructLbl->resize(369, 44);
    InstructLbl->setWordWrap(true);
    InstructLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InstructLbl->setFont(WithSize(12));
    InstructLbl->setAccessibleDescription(tr("Instruction"));

    EqLbl = MakeLabel(AnswerPanel, QStringLiteral("EqLbl"), QString(), QPoint(8, 56));
    EqLbl->setFont(WithSize(10, true));
    quorvale::MarkSizedToText(EqLbl);
    EqLbl->setAccessibleDescription(tr("Equation"));

    BuildAnswerColumns();

    CheckBtn = new QPushButton(tr("Check this equation"), AnswerPanel);
    CheckBtn->setObjectName(QStringLiteral("CheckBtn"));
    CheckBtn->setGeometry(232, 80, 105, 25);
    // The click goes through Guarded and not straight to the handler, because Qt does not support
    // an exception leaving a slot through its signal delivery.
    connect(CheckBtn, &QPushButton::clicked, this,
            [this] { Guarded([this] { CheckBtnClick(); }); });

    ProbLbl = MakeLabel(AnswerPanel, QStringLiteral("ProbLbl"), QString(), QPoint(232, 136));
    ProbLbl->setFont(WithSize(12));
    quorvale::MarkSizedToText(ProbLbl);
    ProbLbl->setAccessibleDescription(tr("Problem count"));
}

// The six columns, left to right in the order of the equation.
void TForm1::BuildAnswerColumns() {
    // box is a reference to the window's own pointer, so one loop can create each column and still
    // set V1Box, O1Box and the others.
    struct Column {
        QListWidget*& box;
        const char* name;
        int left;
        bool letters;
        const char* spoken;
    };
    const Column columns[] = {
        {V1Box, "V1Box", 15, true, QT_TRANSLATE_NOOP("TForm1", "First number")},
        {O1Box, "O1Box", 47, false, QT_TRANSLATE_NOOP("TForm1", "First operation")},
        {V2Box, "V2Box", 79, true, QT_TRANSLATE_NOOP("TForm1", "Second number")},
        {O2Box, "O2Box", 112, false, QT_TRANSLATE_NOOP("TForm1", "Second operation")},
        {V3Box, "V3Box", 144, true, QT_TRANSLATE_NOOP("TForm1", "Third number")},
        {AnsBox, "AnsBox", 176, true, QT_TRANSLATE_NOOP("TForm1", "Answer")},
    };
    for (const Column& c : columns) {
        auto* box = new AnswerColumn(AnswerPanel);
        box->setObjectName(QLatin1String(c.name));
        box->setGeometry(c.left, 80, 17, 73);
        box->setFont(WithSize(10, true));
        box->setSelectionMode(QAbstractItemView::SingleSelection);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setUniformItemSizes(true);
        box->setAccessibleName(tr(c.spoken));
        // The operator columns' design-time items; the settings replace them.
        SetColumnItems(box, c.letters ? QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                    QStringLiteral("C"), QStringLiteral("D")}
                                      : QStringList{QStringLiteral("+"), QStringLiteral("-"),
                                                    QStringLiteral("*"), QStringLiteral("/")});
        // Connected after the items are in, so nothing that happens while a column is filled can
        // reach BoxClick when later columns are still null.
        connect(box, &QListWidget::itemSelectionChanged, this,
                [this] { Guarded([this] { BoxClick(); }); });
        // This writes the window's member. The row is const, but that does not extend to what its
        // reference refers to.
        c.box = box;
    }
}

// Each button is described by the member to set, its text and place, and the handler to run. A
// point size of 0 keeps the font the button has by default, as for Reset and Options.
void TForm1::BuildButtons() {
    auto button = [this](QPushButton*& b, const char* name, const QString& text, QRect r,
                         int points, void (TForm1::*handler)()) {
        b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        if (points)
            b->setFont(WithSize(points));
        // The handler is captured by value because the connection outlives this call; a reference
        // to the parameter would dangle by the first click.
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    button(GenerateBtn, "GenerateBtn", tr("Generate a new problem"), QRect(248, 384, 177, 25), 10,
           &TForm1::GenerateBtnClick);
    button(SolveBtn, "SolveBtn", tr("Show  a solution"), QRect(248, 416, 177, 25), 10,
           &TForm1::SolveBtnClick);
    button(ResetBtn, "ResetBtn", tr("Reset"), QRect(456, 416, 75, 25), 0, &TForm1::ResetBtnClick);
    button(OptionBtn, "OptionBtn", tr("Options"), QRect(552, 416, 75, 25), 0,
           &TForm1::OptionBtnClick);

    ScoreLbl = MakeLabel(this, QStringLiteral("ScoreLbl"), QString(), QPoint(456, 384));
    ScoreLbl->setFont(WithSize(14, true));
    quorvale::MarkSizedToText(ScoreLbl);
    ScoreLbl->setAccessibleDescription(tr("Score"));
}

// The designed keyboard order, kept on purpose although it does not follow
// the screen: it is the order players of the game have always tabbed in.
void TForm1::SetTabOrder() {
    // Chain of 28 controls: this button, the 16 number fields and the 11 named below. Each must
    // exist already, so this belongs after all the building steps.
    std::vector<QWidget*> order = {SolveBtn};
    // Panels 1, 2, 4, 3; within each A, B, D, C.
    for (int g : {0, 1, 3, 2})
        for (int k : {0, 1, 3, 2})
            order.push_back(NumberFields[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)]);
    // The four letter columns come before the operators, and the second operator before the first,
    // unlike the left to right order in which they were built.
    for (QWidget* w :
         std::initializer_list<QWidget*>{RulesText, CheckBtn, V1Box, V2Box, V3Box, AnsBox, O2Box,
                                         O1Box, GenerateBtn, ResetBtn, OptionBtn})
        order.push_back(w);
    // setTabOrder places the second widget right after the first, so the pairs are linked from
    // front to back, each step building on the one before. Starting at 1 gives every step a
    // predecessor.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
