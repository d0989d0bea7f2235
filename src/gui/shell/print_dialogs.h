#pragma once

#include "app/lang_data.h"

class QPrinter;
class QWidget;

// The seam for choosing a printer: the window asks this interface, the
// program passes the system print dialog, tests pass a recorder that
// points the printer at a PDF file. False means the operator cancelled.
// largePrint comes in as the church's setting and goes out as chosen.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer, const TextMap& texts,
                               bool& largePrint) = 0;
};

// Qt's print dialog (printing to a PDF file included), with a page of its
// own for the large-print choice.
class QtPrintDialogs final : public PrintDialogs {
public:
    bool choosePrinter(QWidget* parent, QPrinter& printer, const TextMap& texts,
                       bool& largePrint) override;
};
