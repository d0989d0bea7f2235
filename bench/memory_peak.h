#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

// Peak resident memory of a stretch of work, from the kernel's high-water
// mark: hand freed heap back to the system (so that earlier runs do not
// hide the work's own growth), reset the mark (clear_refs 5) to the
// current size, do the work, read the mark. Giving memory back costs the
// next run its page faults, so measure once, not in every timed run.
class MemoryPeak final {
public:
    MemoryPeak()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = field("VmRSS:");
    }
    // Kilobytes above the size at construction.
    long aboveStartKb() const { return field("VmHWM:") - m_start; }

private:
    static long field(const std::string& name)
    {
        std::ifstream status("/proc/self/status");
        std::string key;
        long value = 0;
        std::string unit;
        while (status >> key) {
            if (key == name) {
                status >> value;
                return value;
            }
            std::getline(status, unit);
        }
        return 0;
    }

    long m_start = 0;
};
