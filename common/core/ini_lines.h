#pragma once

#include "common/core/text_form.h"

#include <cstddef>
#include <string>
#include <string_view>

// The line rules of the configuration file, shared by every reader of it so that all of them see the same lines.
//
// IniLineSplitter cuts a stream of text into lines and hands each to its sink: sink.Header(name) for a section
// header, sink.Key(key, value) for any other non-empty line. Text may come in pieces of any size: a line that is not
// complete at the end of a piece waits for the rest. The views handed out are good only during the call.
//
// Rules: a CR right before an LF is not part of the line; a last line without LF keeps all its characters, a
// final CR included; a line longer than maxLineLength characters is read as several lines of at most that many; a
// line of "[" ... "]" is a header (every leading "[" and trailing "]" removed; nothing left is the empty name); any
// other line is split at its first "=", and a line without "=" goes under the empty key, its value being the line
// without its first character.
//
// The text as a whole: a UTF-8 byte order mark at its very start is no part of the first line; Form() says whether
// there was one, whether the text looks like UTF-16 (its mark, or a NUL in one of its first two bytes: no 8-bit
// configuration holds a NUL) and whether it is valid UTF-8 throughout. A sink with a member LongLine(length) hears
// of every line longer than maxLineLength, just before its first piece arrives.
template <typename Sink> class IniLineSplitter
{
public:
    IniLineSplitter(Sink& sink, std::size_t maxLineLength)
        : m_sink(sink)
        , m_maxLineLength(maxLineLength)
    {
    }

    void Feed(std::string_view text)
    {
        if (!m_started) {
            // The first three bytes decide what the text is; they may come in pieces of their own.
            m_head.append(text);
            if (m_head.size() < kUtf8Mark.size())
                return;
            Start();
            return;
        }
        m_utf8.Feed(text);
        Split(text);
    }

    // The text has ended.
    void Finish()
    {
        if (!m_started)
            Start();
        Segment(m_pending);
        m_pending.clear();
        m_form.validUtf8 = m_utf8.Valid();
        m_form.ascii = m_utf8.Ascii();
    }

    // What the text is; complete once Finish has run.
    const TextForm& Form() const { return m_form; }

private:
    void Start()
    {
        m_started = true;
        const std::string head = std::move(m_head);
        std::string_view rest = head;
        if (rest.starts_with(kUtf8Mark)) {
            m_form.utf8Mark = true;
            rest.remove_prefix(kUtf8Mark.size());
        } else {
            m_form.utf16 = Utf16Of(rest);
        }
        m_utf8.Feed(rest);
        Split(rest);
    }

    void Split(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) {
                m_pending.append(text.substr(pos));
                return;
            }
            std::string_view segment = text.substr(pos, end - pos);
            if (!m_pending.empty()) {
                m_pending.append(segment);
                segment = m_pending;
            }
            pos = end + 1;
            if (!segment.empty() && segment.back() == '\r')
                segment.remove_suffix(1);
            Segment(segment);
            m_pending.clear();
        }
    }

    void Segment(std::string_view segment)
    {
        if constexpr (requires(Sink & sink) { sink.LongLine(segment.size()); }) {
            if (segment.size() > m_maxLineLength)
                m_sink.LongLine(segment.size());
        }
        while (!segment.empty()) {
            const std::string_view line = segment.substr(0, m_maxLineLength);
            segment.remove_prefix(line.size());
            Line(line);
        }
    }

    void Line(std::string_view line)
    {
        if (line.front() == '[' && line.back() == ']') {
            const std::size_t first = line.find_first_not_of('[');
            const std::size_t last = line.find_last_not_of(']');
            if (first == std::string_view::npos || first > last)
                m_sink.Header(std::string_view());
            else
                m_sink.Header(line.substr(first, last - first + 1));
            return;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            m_sink.Key(std::string_view(), line.substr(1));
        else
            m_sink.Key(line.substr(0, eq), line.substr(eq + 1));
    }

    Sink& m_sink;
    std::size_t m_maxLineLength;
    std::string m_pending;
    std::string m_head; // the first bytes, until there are enough to tell what the text is
    bool m_started = false;
    Utf8Validator m_utf8;
    TextForm m_form;
};
