#pragma once

#include "deck/deck_options.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The words of an own text entry: the title (the footer of its slides) and
// the text (cut into slides as a song's lyrics are).
struct OwnText {
    QString title;
    QString text;

    friend bool operator==(const OwnText&, const OwnText&) = default;
};

// The small dialog that makes or edits an own text entry: a one-line title,
// a multi-line text, the slide rule in one line (slideRule), a line that names, while
// the operator types, every line the slides leave out or change
// (hidden_lines.h), a line for what is wrong, and the buttons. Accepting
// checks both fields with check_text_entry(): a refused entry keeps the
// dialog open, names the problem and puts the keyboard in the field at
// fault; nothing is trimmed or changed. Escape or the cancel button closes
// it without a result.
//
// texts: the interface text table of the language current when it opens;
// the dialog keeps those words while it is open.
class TextEntryDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Add, Edit };

    // cut: the deck's options; the slide rule says how they cut the text.
    TextEntryDialog(const OwnText& start, Mode mode, const QMap<QString, QString>& texts,
                    QWidget* parent = nullptr, const DeckOptions& cut = {});

    // What the fields hold now.
    OwnText ownText() const;

    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* textField() const { return m_text; }
    QLabel* problemLine() const { return m_problem; }
    // Empty and hidden while every line is shown as typed.
    QLabel* hiddenLinesLine() const { return m_hidden; }
    // How many hidden lines the line names before "and n more".
    static constexpr qsizetype kNamedHiddenLines = 6;
    QPushButton* acceptButton() const { return m_accept; }
    QLabel* ruleLine() const { return m_rule; }

    // The slide rule in texts' language for an own text cut with cut: the
    // lines per slide, and with sections kept that a blank line or a "["
    // line starts a new slide.
    static QString slideRule(const DeckOptions& cut, const QMap<QString, QString>& texts);

public slots:
    // Closes with the result only when check_text_entry() finds no problem.
    void accept() override;

private:
    QString say(const char* key) const;
    void showHiddenLines();

    QMap<QString, QString> m_texts;
    QLineEdit* m_title;
    QPlainTextEdit* m_text;
    QLabel* m_problem;
    QLabel* m_hidden;
    QPushButton* m_accept;
    QLabel* m_rule = nullptr;
};
