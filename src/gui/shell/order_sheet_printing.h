#pragma once

#include "app/lang_data.h"
#include "deck/church_settings.h"

#include <QObject>

#include <functional>

class MessageBoxes;
class PrintDialogs;
class QWidget;
class WorkspaceModel;

// Ctrl+P: the order of service on paper (deck/order_sheet.h) through the
// PrintDialogs seam, in the interface's language, large print as the
// church's setting says unless the dialog changes it. An empty workspace
// gets the deck run's warning; a printer that cannot be opened gets an
// error box and nothing else changes.
class OrderSheetPrinting final : public QObject {
    Q_OBJECT

public:
    OrderSheetPrinting(QWidget* window, PrintDialogs& dialogs, MessageBoxes& boxes,
                       WorkspaceModel& workspace, QString dataDir, CurrentTexts texts,
                       std::function<ChurchSettings()> church);

    void print();

private:
    QWidget* m_window;
    PrintDialogs& m_dialogs;
    MessageBoxes& m_boxes;
    WorkspaceModel& m_workspace;
    QString m_dataDir;
    CurrentTexts m_texts;
    std::function<ChurchSettings()> m_church;
};
