#pragma once

#include "shell/print_dialogs.h"

#include <QPrinter>
#include <QString>

// Answers the print dialog as a recorder: points the printer at a PDF file
// (outputFile; one that cannot be made stands for a printer that fails),
// chooses large print when asked, and notes what the window offered.
class RecordingPrintDialogs final : public PrintDialogs {
public:
    bool choosePrinter(QWidget*, QPrinter& printer, const TextMap& texts,
                       bool& largePrint) override
    {
        ++asked;
        offeredLargePrint = largePrint;
        title = texts.value(QStringLiteral("yazdir_baslik"));
        if (!accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        if (chooseLargePrint)
            largePrint = true;
        return true;
    }

    QString outputFile;
    bool accept = true;
    bool chooseLargePrint = false;
    int asked = 0;
    bool offeredLargePrint = false;
    QString title;
};
