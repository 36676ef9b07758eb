/*
 * Turns label markup into coloured runs in one left-to-right pass. Parse collects plain characters
 * in a pending buffer and keeps a stack of open colours; the helpers recognise a tag at a given
 * '<' and report its length, so the scan can jump over it. Strip runs the same parse and joins the
 * run texts, so measured and drawn text agree on what counts as a tag.
 */
#include "engine/ui/graphics/RichText.h"

#include <cctype>
#include <optional>

#include "engine/core/FieldReader.h"

namespace engine::ui {
namespace {

constexpr const char* kClose = "</color>";

// True for an empty string as well; OpenTag checks the length first. The cast matters because
// isxdigit is undefined for negative char values.
bool IsHex(const std::string& s) {
    for (char ch : s)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// At text[pos] == '<': the colour and the tag's length when an opening colour tag starts here.
std::optional<std::pair<Vec4, size_t>> OpenTag(const std::string& text, size_t pos) {
    static const std::string prefix = "<color=";
    if (text.compare(pos, prefix.size(), prefix) != 0) return std::nullopt;
    size_t end = text.find('>', pos + prefix.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = text.substr(pos + prefix.size(), end - pos - prefix.size());
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // Colour names such as "red" are not accepted, so such a tag stays in the text.
    if (value.empty() || value[0] != '#') return std::nullopt;
    std::string hex = value.substr(1);
    if ((hex.size() != 6 && hex.size() != 8) || !IsHex(hex)) return std::nullopt;
    // The length counts the '>' too: "<color=#FF0000>" at 0 has its '>' at 14, giving 15.
    return std::make_pair(JsonToColor(Json(value), Vec4(1.f)), end + 1 - pos);
}

bool CloseTagAt(const std::string& text, size_t pos) { return text.compare(pos, 8, kClose) == 0; }

}  // namespace

// At text[pos] == '<': the length of a size tag ("<size=34>" or "</size>") starting here, else 0. Runs keep
// the label's own size, so the tags are read and dropped rather than drawn.
static size_t SizeTag(const std::string& text, size_t pos) {
    static const std::string open = "<size=", close = "</size>";
    if (text.compare(pos, close.size(), close) == 0) return close.size();
    if (text.compare(pos, open.size(), open) != 0) return 0;
    size_t end = pos + open.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // At least one digit and a closing '>' are required: "<size=34>" gives 9, while "<size=>"
    // gives 0 and is kept as text.
    return end > pos + open.size() && end < text.size() && text[end] == '>' ? end + 1 - pos : 0;
}

std::vector<TextRun> RichText::Parse(const std::string& text, const Vec4& baseColor) {
    std::vector<TextRun> runs;
    std::vector<Vec4> stack;
    auto append = [&](const std::string& piece) {
        if (piece.empty()) return;
        Vec4 c = stack.empty() ? baseColor : stack.back();
        bool tagged = !stack.empty();
        // Neighbouring pieces merge only if the tagged flag matches too, so a tag that repeats the
        // base colour still gets its own run.
        if (!runs.empty() && runs.back().color == c && runs.back().tagged == tagged)
            runs.back().text += piece;
        else
            runs.push_back({piece, c, tagged});
    };
    size_t i = 0;
    std::string pending;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto open = OpenTag(text, i)) {
                // Pending text must be flushed before the stack changes, or it would take the new
                // colour. "a<color=#FF0000>b</color>c" gives three runs: a in the base colour, b
                // in red, c in the base colour.
                append(pending);
                pending.clear();
                stack.push_back(open->first);
                i += open->second;
                continue;
            }
            // Pending is not flushed here, so the text on both sides of a size tag stays in one
            // run.
            if (size_t n = SizeTag(text, i)) {
                i += n;
                continue;
            }
            if (!stack.empty() && CloseTagAt(text, i)) {
                append(pending);
                pending.clear();
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        pending += text[i++];
    }
    append(pending);
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (auto& run : Parse(text, Vec4(1.f))) out += run.text;
    return out;
}

}  // namespace engine::ui
