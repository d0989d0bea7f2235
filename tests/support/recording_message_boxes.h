#pragma once

#include "seams/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records every message box the window asks for instead of blocking.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString kind;
        QWidget* parent;
        QString title;
        QString text;
    };

    void warning(QWidget* p, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("warning"), p, title, text};
    }
    void information(QWidget* p, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("information"), p, title, text};
    }
    void error(QWidget* p, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("error"), p, title, text};
    }

    bool question(QWidget* p, const QString& title, const QString& text, const QString& yes,
                  const QString& no) override
    {
        boxes << Box{QStringLiteral("question"), p, title, text};
        buttons << yes + QLatin1Char('/') + no;
        return answer;
    }

    // Kept apart from boxes, so that a close is counted only where a test asks.
    CloseAnswer askBeforeClose(QWidget* p, const QString& title, const QString& text,
                               const CloseButtons& texts) override
    {
        closeQuestions << Box{QStringLiteral("close"), p, title, text};
        closeButtons << texts.save + QLatin1Char('/') + texts.discard + QLatin1Char('/') +
                            texts.cancel;
        return closeAnswer;
    }

    QList<Box> boxes;
    bool answer = false; // what every question is answered
    QStringList buttons; // "yes/no" button texts of each question
    QList<Box> closeQuestions;
    QStringList closeButtons; // "save/discard/cancel" of each close question
    CloseAnswer closeAnswer = CloseAnswer::Discard;
};
