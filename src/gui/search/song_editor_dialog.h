#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "deck/slide_painter.h"
#include "song_editor/song_draft.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QHBoxLayout;

// The song editor: title, lyrics (typed or pasted as a hymnal prints
// them), then hymn number, authors, copyright, CCLI song number and
// alternative title; under the lyrics a line that says how the song will
// be sung and small pictures of its slides, planned as the deck plans them
// (plan_deck()), both made again a moment after the typing stops. Save
// checks the fields (check_song_draft()): a problem keeps the dialog open,
// is named in the problem line and puts the keyboard in its field;
// otherwise the draft goes to `save`, which says whether it was saved (a
// refused save keeps the dialog and its text). Delete (only when editing)
// asks `remove` the same way. Escape or Cancel closes it without a change.
class SongEditorDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Mode { New, Edit };

    struct Setup {
        Mode mode = Mode::New;
        SongDraft start;
        TextMap texts;   // the interface language's texts when it opens
        QString dataDir; // the pictures of the slides
        DeckOptions options;
        std::function<bool(const SongDraft&)> save;
        std::function<bool()> remove; // Edit only
    };

    static constexpr int kPreviewSlides = 12; // pictures drawn at most
    static constexpr int kReplanDelayMs = 250;

    explicit SongEditorDialog(Setup setup, QWidget* parent = nullptr);

    SongDraft draft() const;

    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* lyricsField() const { return m_lyrics; }
    QPlainTextEdit* secondLyricsField() const { return m_lyrics2; }
    QLineEdit* hymnNumberField() const { return m_number; }
    QLineEdit* authorsField() const { return m_authors; }
    QLineEdit* copyrightField() const { return m_copyright; }
    QLineEdit* ccliField() const { return m_ccli; }
    QLineEdit* alternativeTitleField() const { return m_alternative; }
    QLabel* sungLine() const { return m_sung; }
    QLabel* problemLine() const { return m_problem; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* deleteButton() const { return m_delete; }
    // The slides the preview shows, as planned (content slides only).
    int previewSlideCount() const { return m_previewCount; }

    // Makes the sung line and the preview now rather than after the delay.
    void updatePreview();

public slots:
    void accept() override;

private:
    QString say(const char* key) const;
    QLineEdit* addLineField(const char* objectName, const char* labelKey, const QString& value);
    QWidget* fieldOf(SongDraftProblem::Field field) const;

    Setup m_setup;
    QLineEdit* m_title;
    QPlainTextEdit* m_lyrics;
    QPlainTextEdit* m_lyrics2;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_authors = nullptr;
    QLineEdit* m_copyright = nullptr;
    QLineEdit* m_ccli = nullptr;
    QLineEdit* m_alternative = nullptr;
    QLabel* m_sung;
    QLabel* m_slideCount;
    class QScrollArea* m_scroller = nullptr;
    QWidget* m_strip;
    QHBoxLayout* m_stripLayout;
    QLabel* m_problem;
    QPushButton* m_save;
    QPushButton* m_delete = nullptr;
    QTimer* m_replan;
    SlidePictures m_pictures;
    int m_previewCount = 0;
    class QFormLayout* m_form = nullptr;
};
