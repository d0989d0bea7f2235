#pragma once

#include "shell/song_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

// Answers the song editor and its questions without blocking. An editor
// opened takes the prepared drafts one by one and saves each until a save
// succeeds (std::nullopt: the operator cancelled; no drafts left: closed).
// A driver, when set, gets the real dialog instead, shown, to type into.
// Every question is recorded with its text and answered as prepared.
class RecordingSongDialogs final : public SongDialogs {
public:
    struct Opened {
        SongEditorDialog::Mode mode;
        SongDraft start;
        QString windowTitle;
    };

    void editSong(QWidget* parent, SongEditorDialog::Setup setup) override
    {
        const bool editing = setup.mode == SongEditorDialog::Mode::Edit;
        opened << Opened{setup.mode, setup.start,
                         setup.texts.value(editing ? QStringLiteral("ilahi_duzenle_baslik")
                                                   : QStringLiteral("ilahi_yeni_baslik"))};
        if (driver) {
            SongEditorDialog dialog(std::move(setup), parent);
            dialog.show();
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog))
                qWarning("the song editor did not become active");
            driver(dialog);
            return;
        }
        while (!drafts.isEmpty()) {
            const std::optional<SongDraft> draft = drafts.takeFirst();
            if (!draft)
                return;
            if (check_song_draft(*draft).failed())
                continue;
            if (setup.save(*draft))
                return;
        }
    }

    TitleAnswer askTitleTaken(QWidget*, const TextMap&, const QString& text) override
    {
        questions << QStringLiteral("title: ") + text;
        return titleAnswers.isEmpty() ? TitleAnswer::Cancel : titleAnswers.takeFirst();
    }

    bool askKeepBoth(QWidget*, const TextMap&, const QString& text) override
    {
        questions << QStringLiteral("changed: ") + text;
        return keepBoth;
    }

    bool askDelete(QWidget*, const TextMap&, const QString& text) override
    {
        questions << QStringLiteral("delete: ") + text;
        return deleteAnswer;
    }

    QList<Opened> opened;
    QList<std::optional<SongDraft>> drafts;
    std::function<void(SongEditorDialog&)> driver;
    QList<TitleAnswer> titleAnswers;
    bool keepBoth = false;
    bool deleteAnswer = true;
    QStringList questions;
};
