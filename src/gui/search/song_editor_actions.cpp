/*
 * Creates, edits, deletes and brings back songs, keeping the song files on disk and the catalog in
 * memory in step. The button, the shortcuts and the context menus lead to the public actions; the
 * editor dialog gets callbacks into save() and removeFile(). The disk is changed first and the
 * catalog only after that has succeeded, so a failure leaves the catalog as it was. A completed
 * change emits libraryChanged() and then a note, while failures are shown through refuse().
 * Deletions are stacked in m_deleted, from which bringBackLast() takes the newest.
 */
#include "search/song_editor_actions.h"

#include "guidance/tool_tip.h"
#include "import/white_space.h"
#include "library/song_catalog.h"
#include "seams/message_boxes.h"
#include "search/result_button.h"
#include "search/song_dialogs.h"
#include "widgets/corner_button.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace {

// A plus, in the ink of the other small buttons.
QIcon newSongIcon()
{
    // Drawn at 32x32 pixels and marked as ratio 2 at the end, which makes a sharp 16x16 icon. The
    // ratio is set after drawing because the coordinates below count in the full 32 pixels.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xdc, 0xe4, 0xee), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 6), QPointF(16, 26));
    painter.drawLine(QPointF(6, 16), QPointF(26, 16));
    // The painter must release the pixmap before it is altered and copied into the icon.
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

QString quoted(const QString& title)
{
    return QStringLiteral("\u00AB") + title + QStringLiteral("\u00BB");
}

} // namespace

// The base class reads parts.window before parts is moved from; everything after that must read
// m_parts instead. As a child of the window, this object is deleted with it.
SongEditorActions::SongEditorActions(Parts parts)
    : QObject(parts.window), m_parts(std::move(parts)),
      // Level with the heading, inside the panel's right margin; Ctrl+N is
      // the keyboard's way in.
      m_button(new CornerButton(m_parts.corner, CornerButton::Corner::TopRight, newSongIcon(),
                                QSize(14, 14)))
{
    m_button->setObjectName(QStringLiteral("btn_yeni_ilahi"));
    connect(m_button, &QPushButton::clicked, this, &SongEditorActions::newSong);
    // Both shortcuts belong to the window, so they work wherever the focus is inside it.
    auto* newKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), m_parts.window);
    connect(newKey, &QShortcut::activated, this, &SongEditorActions::newSong);
    auto* editKey = new QShortcut(QKeySequence(Qt::Key_F2), m_parts.window);
    connect(editKey, &QShortcut::activated, this, &SongEditorActions::editFocusedResult);
    retranslate();
}

void SongEditorActions::retranslate()
{
    const TextMap texts = m_parts.texts();
    replace_tool_tip(m_button, texts.value(QStringLiteral("ilahi_yeni_ipucu")));
    m_button->setAccessibleName(texts.value(QStringLiteral("erisim_yeni_ilahi_ad")));
    m_button->setAccessibleDescription(texts.value(QStringLiteral("erisim_yeni_ilahi_aciklama")));
}

// While a modal dialog is open, message boxes are parented to it so that they stand above it;
// otherwise the window is their parent.
QWidget* SongEditorActions::dialogParent() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_parts.window;
}

void SongEditorActions::refuse(const QString& words)
{
    m_parts.boxes.error(dialogParent(),
                        m_parts.texts().value(QStringLiteral("ilahi_kayit_hata_baslik")), words);
}

void SongEditorActions::newSong()
{
    SongEditorDialog::Setup setup;
    setup.mode = SongEditorDialog::Mode::New;
    if (m_parts.mainHymnal)
        setup.start.hymnalName = m_parts.mainHymnal();
    setup.texts = m_parts.texts();
    setup.dataDir = m_parts.dataDir;
    setup.options = m_parts.options();
    // The empty file name is what marks a new song for save(); there is no earlier stamp or title
    // to pass.
    setup.save = [this](const SongDraft& draft) { return save(draft, {}, {}, {}); };
    m_parts.dialogs.editSong(m_parts.window, std::move(setup));
}

// Finds the entry's record in the catalog by title and text, then reads its file afresh, so the
// editor starts from what is on disk and not from the copy in the entry. An entry without a record
// or file name, an unreadable file and content that gives no draft all end in the same message.
void SongEditorActions::editSong(const WorkspaceEntry& entry)
{
    const TextMap texts = m_parts.texts();
    const qsizetype position = m_parts.catalog.positionOf(entry.title, entry.text);
    const QString fileName =
        position < 0 ? QString() : m_parts.catalog.songs()[size_t(position)].fileName;
    const std::optional<SongFileForEdit> file =
        fileName.isEmpty() ? std::nullopt : read_song_file_for_edit(m_parts.dataDir, fileName);
    const std::optional<SongDraft> draft = file ? song_draft_from_file(file->bytes) : std::nullopt;
    if (!draft) {
        refuse(texts.value(QStringLiteral("ilahi_okunamadi")).arg(quoted(entry.title)));
        return;
    }
    SongEditorDialog::Setup setup;
    setup.mode = SongEditorDialog::Mode::Edit;
    setup.start = *draft;
    // Only a song without a hymn number is offered the main hymnal; a numbered one keeps the
    // hymnal from its file.
    if (setup.start.hymnNumber.isEmpty() && m_parts.mainHymnal)
        setup.start.hymnalName = m_parts.mainHymnal();
    setup.texts = texts;
    setup.dataDir = m_parts.dataDir;
    setup.options = m_parts.options();
    // Stamp and title are kept as they were when the file was read. save() passes the stamp on
    // with the request and compares the old title with the edited one.
    const SongFileStamp stamp = file->stamp;
    const QString before = draft->title;
    setup.save = [this, fileName, stamp, before](const SongDraft& edited) {
        return save(edited, fileName, stamp, before);
    };
    const QString title = entry.title;
    setup.remove = [this, fileName, title] { return removeFile(fileName, title); };
    m_parts.dialogs.editSong(m_parts.window, std::move(setup));
}

void SongEditorActions::deleteSong(const WorkspaceEntry& entry)
{
    const qsizetype position = m_parts.catalog.positionOf(entry.title, entry.text);
    // The entry may be older than the catalog; if its song is no longer there, nothing happens and
    // no message is shown.
    if (position < 0)
        return;
    removeFile(m_parts.catalog.songs()[size_t(position)].fileName, entry.title);
}

// Does nothing unless the focus is on a song result inside the corner widget's panel, so F2 has no
// effect on verse results or in the search field.
void SongEditorActions::editFocusedResult()
{
    auto* result = qobject_cast<ResultButton*>(QApplication::focusWidget());
    if (result && result->entry().kind == EntryKind::Song && m_parts.corner->isAncestorOf(result))
        editSong(result->entry());
}

// Returns true only once the song is written and the catalog updated; false means a failure
// already shown or a question the operator cancelled. An empty fileName means a new song.
bool SongEditorActions::save(const SongDraft& draft, const QString& fileName,
                             const SongFileStamp& stamp, const QString& titleBefore)
{
    const TextMap texts = m_parts.texts();
    const SungDraft sung = sing_draft(draft);
    SongSaveRequest request;
    request.dataFolder = m_parts.dataDir;
    request.content = song_file_content(draft, sung);
    request.fileName = fileName;
    request.readStamp = stamp;
    // An edit that keeps its title is no clash, whatever else bears it.
    const bool titleKept =
        !fileName.isEmpty() && song_title_key(titleBefore) == song_title_key(request.content.title);
    // The song's own file is left out of the lookup, so a song cannot clash with itself.
    if (!titleKept)
        request.sameTitleFile = sameTitleFile(request.content.title, fileName);
    // At most one question of each kind, then the save.
    for (int round = 0; round < 3; ++round) {
        // Each answer is written into the request and the save is tried again. The longest
        // successful way is ChangedOnDisk in the first round, TitleTaken in the second and Saved
        // in the third.
        const SongSaveOutcome outcome = save_song(request);
        switch (outcome.kind) {
        case SongSaveOutcome::Kind::Saved:
            apply(outcome, fileName);
            return true;
        case SongSaveOutcome::Kind::Failed:
            refuse(song_folder_failure_words(outcome.failure, texts));
            return false;
        case SongSaveOutcome::Kind::ChangedOnDisk:
            if (!m_parts.dialogs.askKeepBoth(
                    dialogParent(), texts,
                    texts.value(QStringLiteral("ilahi_degismis")).arg(fileName)))
                return false;
            request.answer = SongSaveRequest::Answer::KeepBoth;
            break;
        case SongSaveOutcome::Kind::TitleTaken:
            switch (m_parts.dialogs.askTitleTaken(
                dialogParent(), texts,
                texts.value(QStringLiteral("ilahi_ayni_baslik"))
                    .arg(quoted(request.content.title), outcome.otherFile))) {
            case SongDialogs::TitleAnswer::Replace:
                request.answer = SongSaveRequest::Answer::Replace;
                // The operator agreed to replace the file named in the question, so exactly that
                // one goes into the request, even if the catalog lookup had given another or none.
                request.sameTitleFile = outcome.otherFile;
                break;
            case SongDialogs::TitleAnswer::KeepBoth:
                request.answer = SongSaveRequest::Answer::KeepBoth;
                break;
            case SongDialogs::TitleAnswer::Cancel:
                return false;
            }
            break;
        }
    }
    return false;
}

// A file the catalog does not know is passed over, so callers need not check first.
void SongEditorActions::removeRecordOf(const QString& fileName)
{
    const qsizetype position = m_parts.catalog.positionOfFile(fileName);
    if (position >= 0)
        m_parts.catalog.remove(std::size_t(position));
}

// Brings the catalog up to date from the outcome alone, without reading the whole folder again.
// Old records go before new ones are inserted, so a file that is rewritten under its own name does
// not end up with two records.
void SongEditorActions::apply(const SongSaveOutcome& outcome, const QString& editedFile)
{
    // The edited file's old record is superseded by outcome.record. If the file is among the
    // changed ones, the loop further down replaces its record with the present content instead.
    if (!editedFile.isEmpty() && !outcome.changedFiles.contains(editedFile))
        removeRecordOf(editedFile);
    for (const QString& file : outcome.removedFiles)
        removeRecordOf(file);
    // A file another program changed: the library takes it as it is now.
    for (const QString& file : outcome.changedFiles) {
        // Removed before reading: if the file can no longer be read or parsed, its record stays
        // out of the catalog.
        removeRecordOf(file);
        if (const std::optional<SongFileForEdit> now =
                read_song_file_for_edit(m_parts.dataDir, file))
            if (std::optional<IlahiKaydi> song = parse_song_document(now->bytes)) {
                // The parser gets only the bytes, so the name is added here; without it
                // removeRecordOf() could not find the record later.
                song->fileName = file;
                m_parts.catalog.insert(std::move(*song));
            }
    }
    m_parts.catalog.insert(outcome.record);
    emit libraryChanged();
    emit note(m_parts.texts()
                  .value(QStringLiteral("ilahi_kaydedildi"))
                  .arg(quoted(outcome.record.title), outcome.fileName));
}

// Asks, moves the file away, and only then touches the catalog. A refusal or a failed move returns
// false with the record still in place.
bool SongEditorActions::removeFile(const QString& fileName, const QString& title)
{
    const TextMap texts = m_parts.texts();
    if (!m_parts.dialogs.askDelete(
            dialogParent(), texts,
            texts.value(QStringLiteral("ilahi_sil_soru")).arg(quoted(title))))
        return false;
    const SongMoveOutcome moved = delete_song_file(m_parts.dataDir, fileName);
    if (moved.failure.failed()) {
        refuse(song_folder_failure_words(moved.failure, texts));
        return false;
    }
    removeRecordOf(fileName);
    // The path the file was moved to is kept with its old name, since bringing it back needs both;
    // the title is for the menu and the note.
    m_deleted.push_back({moved.path, fileName, title});
    emit libraryChanged();
    emit note(texts.value(QStringLiteral("ilahi_silindi")).arg(quoted(title)));
    return true;
}

// Undoes deletions newest first: after deleting A and then B, the first call restores B and the
// second A. Returns false when there is nothing to restore or the move fails.
bool SongEditorActions::bringBackLast()
{
    if (m_deleted.empty())
        return false;
    const TextMap texts = m_parts.texts();
    // A copy, because pop_back() destroys the element while the title is still needed for the
    // note.
    const Deleted last = m_deleted.back();
    const SongMoveOutcome moved =
        bring_back_song_file(m_parts.dataDir, last.backupPath, last.fileName);
    if (moved.failure.failed()) {
        // A backup reported as Gone is dropped, so that the deletions before it can be reached.
        // After any other failure the entry stays and can be tried again.
        if (moved.failure.kind == SongFolderFailure::Kind::Gone)
            m_deleted.pop_back();
        refuse(song_folder_failure_words(moved.failure, texts));
        return false;
    }
    m_deleted.pop_back();
    // The file can be back without a usable record; then the catalog gains nothing, but the
    // deletion still counts as undone.
    if (moved.record)
        m_parts.catalog.insert(*moved.record);
    emit libraryChanged();
    emit note(texts.value(QStringLiteral("ilahi_geri_geldi")).arg(quoted(last.title)));
    return true;
}

// Returns the file of the first song in catalog order that bears the title, or an empty string
// when there is none.
QString SongEditorActions::sameTitleFile(const QString& title, const QString& ownFile) const
{
    // Titles compare with white space collapsed and case folded, as the
    // importer compares them; most titles are stored collapsed already, so
    // the folded comparison needs no copy.
    const QString wanted = collapse_white_space(title);
    // Picks out the titles that need collapsing, such as " Rab" or "Rab  Rab"; the others are
    // compared in place.
    const auto irregular = [](const QString& text) {
        return text.startsWith(u' ') || text.endsWith(u' ') ||
               text.contains(QStringLiteral("  ")) || text.contains(u'\t') || text.contains(u'\n');
    };
    for (const IlahiKaydi& song : m_parts.catalog.songs()) {
        // A record without a file has nothing on disk to clash with.
        if (song.fileName.isEmpty() || song.fileName == ownFile)
            continue;
        const bool same =
            irregular(song.title)
                ? collapse_white_space(song.title).toCaseFolded() == wanted.toCaseFolded()
                : QStringView(song.title).compare(wanted, Qt::CaseInsensitive) == 0;
        if (same)
            return song.fileName;
    }
    return {};
}

// With a null result, or one that is not a song, the menu leaves out editing and deleting. The
// caller shows the menu and sees to its deletion.
QMenu* SongEditorActions::makeMenu(ResultButton* result, QWidget* parent)
{
    const TextMap texts = m_parts.texts();
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ilahi_menusu"));
    if (result && result->entry().kind == EntryKind::Song) {
        // Copied into the actions, so they do not read the button when they run.
        const WorkspaceEntry entry = result->entry();
        QAction* edit = menu->addAction(texts.value(QStringLiteral("ilahi_duzenle_baslik")), this,
                                        [this, entry] { editSong(entry); });
        edit->setShortcut(QKeySequence(Qt::Key_F2));
        edit->setObjectName(QStringLiteral("ilahi_menu_duzenle"));
        menu->addAction(texts.value(QStringLiteral("ilahi_menu_sil")), this,
                        [this, entry] { deleteSong(entry); })
            ->setObjectName(QStringLiteral("ilahi_menu_sil"));
    }
    QAction* add = menu->addAction(texts.value(QStringLiteral("ilahi_yeni_baslik")), this,
                                   &SongEditorActions::newSong);
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    add->setObjectName(QStringLiteral("ilahi_menu_yeni"));
    // Offered only while a deletion is left to undo, and named after the newest, the one
    // bringBackLast() takes.
    if (!m_deleted.empty()) {
        menu->addSeparator();
        menu->addAction(
                texts.value(QStringLiteral("ilahi_geri_getir")).arg(quoted(m_deleted.back().title)),
                this, [this] { bringBackLast(); })
            ->setObjectName(QStringLiteral("ilahi_menu_geri_getir"));
    }
    return menu;
}

void SongEditorActions::attachResult(ResultButton* result)
{
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    // The connection ends with either the result or this object, so neither captured pointer is
    // used after its object is gone.
    connect(result, &QWidget::customContextMenuRequested, this, [this, result](const QPoint& at) {
        // The result's hover tip would stand over the menu.
        if (auto* tip = result->findChild<ToolTip*>()) {
            tip->unschedule();
            tip->hidetip();
        }
        QMenu* menu = makeMenu(result, result);
        // popup() returns at once, so the menu has to outlive this call and deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(result->mapToGlobal(at));
    });
}

// The menu for the list itself, where no result is meant: it passes null to makeMenu() and so
// offers a new song and, after a deletion, its return.
void SongEditorActions::attachList(QWidget* list)
{
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
        QMenu* menu = makeMenu(nullptr, list);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(list->mapToGlobal(at));
    });
}
