#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <functional>
#include <string>

// Stands in front of libvterm 0.1.4 and passes on what the program wrote, less what the library
// cannot take, and split where it reads only part of a sequence:
// - a control sequence with more parameters than libvterm has room for writes past its array
//   and crashes it, so parameters past the sixteenth are dropped (the sequence keeps its
//   intermediates and final byte);
// - `CSI b` (repeat the last character) before any character was printed never ends inside
//   libvterm, so it is dropped until one was (then it is libvterm's);
// - a mode set or reset (`CSI ? 1000;1006 h`) applies only its first mode there, so it goes on
//   as one sequence per mode;
// - a control sequence longer than any real one is dropped whole, which bounds what is held.
// libvterm reads an ESC inside a string (OSC, DCS) as the start of a new sequence, and so does
// the guard. A sequence split over writes is held until its end arrives.
class TerminalSequenceGuard
{
public:
    // Where the bytes go on to (libvterm's input).
    using Sink = std::function<void(const char *bytes, std::size_t size)>;

    static constexpr int maxParameters = 16;
    static constexpr std::size_t maxSequence = 512;

    void write(QByteArrayView bytes, const Sink &sink);

private:
    enum class State : unsigned char { ground, escape, csi, string };

    void noteText(const char *from, const char *to);
    void finishSequence(char final, const Sink &sink);

    State m_state = State::ground;
    // Held: ESC and the intermediates after it, or ESC [ and what followed.
    std::string m_sequence;
    int m_separators = 0;
    bool m_overflow = false;  // parameters past the limit were dropped
    bool m_discarded = false; // longer than any real one: dropped whole
    bool m_printed = false;   // a character of some width was printed
    // Of a UTF-8 character split over writes, while nothing is printed yet.
    char32_t m_codePoint = 0;
    int m_continuations = 0;
};
