#pragma once

#include "shell/shell_context.h"

#include <memory>

// Fills the seams a context left empty with the real ones (Qt's boxes and
// dialogs, the system clock) and owns what it made for them, so it must
// live as long as the context is used.
class DefaultSeams final {
public:
    explicit DefaultSeams(ShellContext& context);
    ~DefaultSeams();

private:
    std::unique_ptr<MessageBoxes> m_boxes;
    std::unique_ptr<FileDialogs> m_fileDialogs;
    std::unique_ptr<TextDialogs> m_textDialogs;
    std::unique_ptr<SongDialogs> m_songDialogs;
    std::unique_ptr<PrintDialogs> m_printDialogs;
};
