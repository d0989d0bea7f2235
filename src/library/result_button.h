#pragma once

#include "library/song_library.h"
#include "library/verse_store.h"

#include <QPushButton>
#include <QString>

// The workspace display label of a verse: the book pictograph, a space, the label.
QString verse_display_label(const QString& referenceLabel);

// One search result: a flat, left-aligned button showing a song title or a
// verse reference. It carries copies of what it hands to the workspace,
// taken when it is made, so later changes elsewhere never reach an entry.
class ResultButton final : public QPushButton {
    Q_OBJECT

public:
    // A song result shows the title and has the lyrics as its hover tip.
    static ResultButton* forSong(const IlahiKaydi& song, QWidget* parent = nullptr);
    // A verse result shows the reference label and has no hover tip.
    static ResultButton* forVerse(const AyetKaydi& verse, QWidget* parent = nullptr);

    // The workspace values: display label, title, text.
    const QString& display_label() const { return m_display_label; }
    const QString& title() const { return m_title; }
    const QString& body() const { return m_body; }

signals:
    // A click, Space, or Enter while the button has the focus.
    void picked(const QString& displayLabel, const QString& title, const QString& body);

protected:
    // Enter adds the result; Up and Down are left to the list, which moves
    // the focus between results.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ResultButton(const QString& displayLabel, const QString& title, const QString& body,
                 QWidget* parent);

    const QString m_display_label;
    const QString m_title;
    const QString m_body;
};
