#pragma once

#include "library/song_library.h"
#include "library/verse_store.h"
#include "session/workspace_entry.h"

#include <QPushButton>
#include <QString>

// One search result: a flat, left-aligned button showing a song title or a
// verse reference. It carries copies of what it hands to the workspace,
// taken when it is made, so later changes elsewhere never reach an entry.
class ResultButton final : public QPushButton {
    Q_OBJECT

public:
    // A song result shows the title and has the lyrics as its hover tip.
    static ResultButton* forSong(const IlahiKaydi& song, QWidget* parent = nullptr);
    // A verse result shows the reference label and has the verse text as
    // its hover tip, so the verse can be read before it is added.
    static ResultButton* forVerse(const AyetKaydi& verse, QWidget* parent = nullptr);

    // A dimmed text after the title that tells this song apart from others
    // of the same title (song_distinction()); empty for none. The button's
    // text stays the title; the text is its accessible description.
    void setDistinction(const QString& distinction);
    const QString& distinction() const { return m_distinction; }
    // A song result's hymn number before its title ("317. Büyüksün Rab");
    // the entry keeps the title alone.
    void showHymnNumber(const QString& number);

    // The workspace entry it hands over.
    const WorkspaceEntry& entry() const { return m_entry; }
    const QString& title() const { return m_entry.title; }

signals:
    // A click, Space, or Enter while the button has the focus.
    void picked(const WorkspaceEntry& entry);

protected:
    // Enter adds the result; Up and Down are left to the list, which moves
    // the focus between results.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ResultButton(WorkspaceEntry entry, QWidget* parent);

    const WorkspaceEntry m_entry;
    QString m_distinction;
};
