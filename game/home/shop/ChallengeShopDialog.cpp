/*
 * Lists the challenge shop's goods that are on offer today and counts down to the nearest end of a
 * limited offer. Start filters and sorts the configured rows, hands them to the scroll list and
 * derives the remaining seconds from those same rows. Update then drives StepCountdown about once
 * a second until the time is up or the dialog is disabled. The date and sorting functions take the
 * day or time as an argument, so Start reads the clock once for all of them.
 */
#include "game/home/shop/ChallengeShopDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/foundation/view/ViewName.h"
#include "game/home/shop/ChallengeShopScroll.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {

// A row with this limitNum does not sell out, whatever the purchase record says.
constexpr int32_t kUnlimited = 999;

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Digits of one date part for a format token: "yyyy" four, "MM"/"dd" two, "M"/"d" one or two.
bool PartFits(const std::string& part, const std::string& token) {
    // The empty test is needed because all_of is true for an empty range. Digits alone, four at
    // most, also mean that stoi can neither throw nor overflow later.
    if (part.empty() ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    if (token == "yyyy") return part.size() == 4;
    if (token.size() == 2) return part.size() == 2;
    return part.size() <= 2;
}

// Empty parts are kept: "2024//5" gives three parts, and PartFits then refuses the middle one.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = s.find('/', from)) != std::string::npos; from = at + 1)
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

// Looks just at whether a start and an end are given. In the sort that is enough, as the rows
// there have already passed IsWithinTimeRange.
bool LimitedNow(const ConfigShop& row) { return row.limitTime.size() >= 2; }

}  // namespace

std::optional<engine::CivilDate> ChallengeShopDialog::TryParseLimitTime(const std::string& text) {
    const std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    const std::vector<std::string> parts = Split(t);
    if (parts.size() != 3) return std::nullopt;
    // A format decides only how many digits each part may have; the parts are read as year, month
    // and day whichever one fits.
    for (const char* format : SupportedDateFormats) {
        const std::vector<std::string> tokens = Split(format);
        bool fits = true;
        for (size_t i = 0; i < 3 && fits; ++i) fits = PartFits(parts[i], tokens[i]);
        if (!fits) continue;
        const int y = std::stoi(parts[0]), m = std::stoi(parts[1]), d = std::stoi(parts[2]);
        // The first fitting format settles the result, so a date that does not exist is refused
        // without trying the others.
        if (!Tools::IsValidDate(y, m, d)) return std::nullopt;
        return engine::CivilDate{y, m, d};
    }
    return std::nullopt;
}

// No limit means on offer at all times, and a lone date means not at all. A start that can't be
// read hides the row, while an end that can't be read shows it. Both ends count: 2024/5/1 to
// 2024/5/3 covers three days.
bool ChallengeShopDialog::IsWithinTimeRange(const ConfigShop& row, const engine::CivilDate& today) {
    if (row.limitTime.empty()) return true;
    if (row.limitTime.size() < 2) return false;
    const auto first = TryParseLimitTime(row.limitTime[0]);
    if (!first) return false;
    const auto last = TryParseLimitTime(row.limitTime[1]);
    if (!last) return true;
    const int64_t day = engine::DaysFromCivil(today.year, today.month, today.day);
    return day >= engine::DaysFromCivil(first->year, first->month, first->day) &&
           day <= engine::DaysFromCivil(last->year, last->month, last->day);
}

// Without a record, or without an entry for the row, nothing counts as bought. With limitNum 3 the
// third purchase sells it out.
bool ChallengeShopDialog::IsSoldOut(const ConfigShop& row, const std::map<int32_t, int32_t>* record) {
    if (!record || row.limitNum == kUnlimited) return false;
    auto it = record->find(row.id);
    return it != record->end() && it->second >= row.limitNum;
}

std::vector<ConfigShop::Row> ChallengeShopDialog::ListRows(const std::vector<ConfigShop::Row>& rows,
                                                           const std::map<int32_t, int32_t>& record,
                                                           const engine::CivilDate& today) {
    std::vector<ConfigShop::Row> out;
    // Null rows are dropped here, which lets the comparison below dereference its arguments.
    for (const auto& row : rows)
        if (row && IsWithinTimeRange(*row, today)) out.push_back(row);
    // Goods still to be had come first, then limited offers, then lower ids. If 1 is sold out, 2
    // has no dates and 3 has, the order is 3, 2, 1.
    std::stable_sort(out.begin(), out.end(), [&record](const ConfigShop::Row& a, const ConfigShop::Row& b) {
        const bool sa = IsSoldOut(*a, &record), sb = IsSoldOut(*b, &record);
        if (sa != sb) return !sa;
        const bool la = LimitedNow(*a), lb = LimitedNow(*b);
        if (la != lb) return la;
        return a->id < b->id;
    });
    return out;
}

engine::CivilDate ChallengeShopDialog::LocalDate(int64_t nowUtcSeconds) {
    const int64_t local = nowUtcSeconds + engine::WallClock::Get().LocalOffsetSeconds(nowUtcSeconds);
    // Rounds down before 1970 as well: -1 gives day -1, where plain division would give day 0.
    return engine::CivilFromDays(local >= 0 ? local / 86400 : (local - 86399) / 86400);
}

int64_t ChallengeShopDialog::CalculateRemainingSeconds(const std::vector<ConfigShop::Row>& rows,
                                                       int64_t nowUtcSeconds) {
    // 0 stands for no running offer. It can't be mistaken for a real value, since only times above
    // 0 are taken.
    int64_t best = 0;
    for (const auto& row : rows) {
        if (!row || !LimitedNow(*row)) continue;
        const auto last = TryParseLimitTime(row->limitTime[1]);
        if (!last) continue;
        // One is added to the day number, not to the day of the month, so that 2024/2/29 goes on
        // to 2024/3/1. The offer's end is the second before that local midnight.
        const engine::CivilDate next =
            engine::CivilFromDays(engine::DaysFromCivil(last->year, last->month, last->day) + 1);
        const int64_t end = Tools::LocalMidnightToUnixSeconds(next) - 1;
        const int64_t left = end - nowUtcSeconds;
        // The nearest end wins: of 500 and 9000 seconds left, 500 is kept.
        if (left > 0 && (best == 0 || left < best)) best = left;
    }
    return best;
}

void ChallengeShopDialog::Start() {
    std::vector<ConfigShop::Row> all;
    for (const auto& [key, row] : ConfigManager::Ins().GetChallengeShopDic()) all.push_back(row);
    const int64_t now = engine::WallClock::Get().NowSeconds();
    const std::vector<ConfigShop::Row> rows =
        ListRows(all, UserModel::Ins().challengeShopRecord(), LocalDate(now));
    if (shopScroll) shopScroll->InitData(rows);
    curSeconds = CalculateRemainingSeconds(rows, now);
    if (curSeconds <= 0) {
        // The text's parent is hidden, and with it whatever else stands around the timer.
        if (txtTimer && txtTimer->transform().parent())
            txtTimer->transform().parent()->gameObject()->SetActive(false);
    } else {
        StartCountdown();
    }
    EventMng::addEventListener(EventCode::ChallengeShopBuy,
                               EventListenerDelegate(this, &ChallengeShopDialog::OnUpdateItem));
    // Tells OnDestroy that there is a listener to remove, as the dialog may be destroyed before
    // Start has run.
    listening_ = true;
}

void ChallengeShopDialog::StartCountdown() {
    StopCountdown();
    counting_ = true;
    // The first step is taken at once, so that the text is filled without a second's wait.
    StepCountdown();
}

void ChallengeShopDialog::StepCountdown() {
    --curSeconds;
    if (txtTimer) txtTimer->setText("限定兑换时间：" + Tools::FormatCountdown(curSeconds));
    if (curSeconds <= 0) {
        StopCountdown();
        if (txtTimer && txtTimer->transform().parent())
            txtTimer->transform().parent()->gameObject()->SetActive(false);
        // Leaves before the wait is set again, as the countdown has ended.
        return;
    }
    untilStep_ = 1.0;
}

void ChallengeShopDialog::StopCountdown() { counting_ = false; }

void ChallengeShopDialog::Update() {
    if (!counting_) return;
    // At most one step is taken per frame, and each step sets the wait back to a full second.
    untilStep_ -= engine::Time::deltaTime();
    if (untilStep_ <= 0.0) StepCountdown();
}

void ChallengeShopDialog::OnDisable() { StopCountdown(); }

void ChallengeShopDialog::OnDestroy() {
    StopCountdown();
    // The entry dialog the shop was opened from comes back as it was.
    if (engine::Transform* layer = transform().parent())
        if (engine::Transform* entry = layer->Find(ViewName::ChallengeDialog))
            entry->gameObject()->SetActive(true);
    // The delegate must name the same object and method as the one added in Start for the two to
    // match.
    if (listening_)
        EventMng::removeEventListener(EventCode::ChallengeShopBuy,
                                      EventListenerDelegate(this, &ChallengeShopDialog::OnUpdateItem));
}

void ChallengeShopDialog::OnUpdateItem(const EventStruct&) {
    if (shopScroll) shopScroll->UpdateItem();
}

void ChallengeShopDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    // The timer text and the list are tested before each use, so the layout may lack either.
    txtTimer = UiFields::Comp<engine::ui::Text>(f, "txtTimer");
    shopScroll = UiFields::Comp<ChallengeShopScroll>(f, "shopScroll");
    UiFields::BindButtons(f, this, {{"ClickClose", [this] { hide(); }}});
}

VANDRA_REGISTER_COMPONENT(ChallengeShopDialog, "ChallengeShopDialog")

}  // namespace game
