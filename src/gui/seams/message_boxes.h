#pragma once

#include <QString>

class QWidget;

// The seam for modal message boxes: the window asks this interface, the
// program passes the QMessageBox implementation, tests pass a recorder.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    // A yes/no question with the given button texts; true for yes. A seam
    // that does not ask says no.
    virtual bool question(QWidget* parent, const QString& title, const QString& text,
                          const QString& yes, const QString& no);

    // The question before closing with unsaved work: save, close without
    // saving, or cancel, with the given button texts (Escape cancels). A
    // seam that does not ask closes without saving, as the window closed
    // before it asked.
    enum class CloseAnswer { Save, Discard, Cancel };
    struct CloseButtons {
        QString save;
        QString discard;
        QString cancel;
    };
    virtual CloseAnswer askBeforeClose(QWidget* parent, const QString& title, const QString& text,
                                       const CloseButtons& buttons);
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                  const QString& no) override;
    CloseAnswer askBeforeClose(QWidget* parent, const QString& title, const QString& text,
                               const CloseButtons& buttons) override;
};
