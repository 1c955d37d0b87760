// Qt's own accessible line edit gives the text's attributes as an empty run
// at each offset. Orca reads a field's line run by run, so it heard a number
// without its last digit: nothing for 5, "1" for 15. The field's interface
// here is Qt's in all but that: its one run is the whole number.
#include "NumberField.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class NumberFieldInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit NumberFieldInterface(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The cast to the text interface comes before the pointer turns into void*: that base lies at
    // its own offset in the object, and a caller holding a void* could no longer adjust for it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value is read from the field on each call, so no copy here can go stale; the other kinds
    // of text, such as the name, stay with the base class.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Field()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A field has at most one selection, number 0. Any other index, or no selection, reports
        // the empty range 0 to 0 set above.
        if (index != 0 || !Field()->hasSelectedText())
            return;
        *start = Field()->selectionStart();
        *end = Field()->selectionEnd();
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Field()->deselect(); }
    void setSelection(int, int start, int end) override {
        // QLineEdit wants a start and a length, while the interface gives an end that is not
        // included: 1 to 3 becomes start 1, length 2.
        Field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        const QString all = Field()->text();
        // A negative end, or one past the text, means up to the end: for "15", 0 to -1 gives "15".
        if (end < 0 || end > all.size())
            end = static_cast<int>(all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // The offset asked for is ignored: for "15" each offset answers with the run 0 to 2, and the
    // empty string says it has no special attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

  private:
    // The cast holds because the factory below makes this interface only for objects whose class
    // name is that of NumberField, a QLineEdit.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* NumberFieldInterfaceFor(const QString& className, QObject* object) {
    // The name must match the class with its namespace, so renaming either means changing this
    // string too. Null leaves other objects to the remaining factories.
    if (className != QLatin1String("quorvale::NumberField") || !object || !object->isWidgetType())
        return nullptr;
    return new NumberFieldInterface(static_cast<QLineEdit*>(object));
}

} // namespace

namespace quorvale {

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    // The static's initialiser runs once, with the first field made, so later fields do not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&NumberFieldInterfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
}

} // namespace quorvale
