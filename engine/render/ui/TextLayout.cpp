/*
 * Breaks coloured runs into lines in two steps. Split cuts the UTF-8 text into words, single
 * spaces, single wide characters and newlines. Build fills lines with these units, then joins
 * neighbours of one colour into segments with x offsets. Widths come solely from the caller's
 * measure function, so the layout is in its units.
 */
#include "engine/render/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

enum class UnitKind { Word, Space, Wide, Newline };

struct Unit {
    std::string text;
    Vec4 color;
    UnitKind kind;
};

// Length of the UTF-8 sequence starting with byte c (1 for stray continuation bytes).
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

uint32_t DecodeAt(const std::string& s, size_t i, size_t len) {
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
    if (len == 1) return b(0);
    if (len == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (len == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// CJK scripts, their punctuation and full-width forms break anywhere.
bool IsWide(uint32_t cp) { return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFFEF) || cp >= 0x20000; }

std::vector<Unit> Split(const std::vector<ui::TextRun>& runs) {
    std::vector<Unit> units;
    for (const auto& run : runs) {
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            // A sequence cut short by the end of the string is clamped to the bytes left, which
            // keeps DecodeAt from reading past the end.
            size_t len = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
            uint32_t cp = DecodeAt(s, i, len);
            std::string piece = s.substr(i, len);
            i += len;
            UnitKind kind = cp == '\n' ? UnitKind::Newline
                            : (cp == ' ' || cp == '\t') ? UnitKind::Space
                            : IsWide(cp)                ? UnitKind::Wide
                                                        : UnitKind::Word;
            // Letters extend the previous word while the colour matches, even across runs, so a
            // word spread over two runs of one colour stays whole. A colour change starts a new
            // unit.
            if (kind == UnitKind::Word && !units.empty() && units.back().kind == UnitKind::Word &&
                units.back().color == run.color) {
                units.back().text += piece;
                continue;
            }
            // A tab is laid out as one ordinary space.
            if (kind == UnitKind::Space) piece = " ";
            units.push_back({piece, run.color, kind});
        }
    }
    return units;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<ui::TextRun>& runs, float maxWidth,
                             const std::function<float(const std::string&)>& measure) {
    TextLayout layout;
    // Starting with one line means empty input still yields a line, with no segments and width 0.
    std::vector<std::vector<Unit>> lines(1);
    std::vector<float> widths(1, 0.f);
    bool wrapped = false;  // the current line began at a break the width forced
    for (auto& u : Split(runs)) {
        if (u.kind == UnitKind::Newline) {
            lines.emplace_back();
            widths.push_back(0.f);
            wrapped = false;
            continue;
        }
        float w = measure(u.text);
        // At width 100, a word of 60, a space of 10 and a word of 40 would reach 110, so the
        // second word moves down and the first line loses its trailing space. The check for an
        // empty line lets an overlong unit stay where it is instead of breaking again.
        if (maxWidth > 0.f && u.kind != UnitKind::Space && !lines.back().empty() && widths.back() + w > maxWidth) {
            while (!lines.back().empty() && lines.back().back().kind == UnitKind::Space) lines.back().pop_back();
            lines.emplace_back();
            widths.push_back(0.f);
            wrapped = true;
        }
        // Spaces that would start a wrapped line are dropped.
        if (u.kind == UnitKind::Space && wrapped && lines.back().empty()) continue;
        widths.back() += w;
        lines.back().push_back(std::move(u));
    }
    for (auto& units : lines) {
        Line line;
        // Units of one colour join into one segment, measured whole.
        for (auto& u : units) {
            if (!line.segments.empty() && line.segments.back().color == u.color) line.segments.back().text += u.text;
            else line.segments.push_back({u.text, u.color, 0.f, 0.f});
        }
        float x = 0.f;
        for (auto& seg : line.segments) {
            seg.x = x;
            // Measured afresh, since joined text need not be as wide as the sum of its units.
            seg.width = measure(seg.text);
            x += seg.width;
        }
        line.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace engine
