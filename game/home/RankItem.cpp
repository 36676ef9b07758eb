/*
 * Draws one ranking row from a server entry. setData fixes the own-row look, then fills in the
 * name, count, tier, place and head through smaller setters, some of them virtual so that a
 * derived row can replace them. The static helpers take the label or image as an argument, which
 * lets other rows follow the same name, head and tier rules. Whether a row is the player's own,
 * and which avatar it then shows, depends on the login record held by Load, which may be absent.
 */
#include "game/home/RankItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/startup/Load.h"

namespace game {
namespace {

// A missing key or an object without the component gives an empty reference, which the setters
// below test for or hand on.
template <class T>
engine::Ref<T> ComponentAt(const engine::FieldReader& f, const char* key) {
    auto* o = f.Object(key);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void RankItem::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("greenDi")) greenDi = o;
    rankLab = ComponentAt<engine::ui::Text>(f, "rankLab");
    nameLab = ComponentAt<engine::ui::Text>(f, "nameLab");
    levelLab = ComponentAt<engine::ui::Text>(f, "levelLab");
    rankIcon = ComponentAt<engine::ui::Image>(f, "rankIcon");
    headIcon = ComponentAt<engine::ui::Image>(f, "headIcon");
    duanIcon = ComponentAt<engine::ui::Image>(f, "duanIcon");
    // The materials change only when their keys are present; otherwise the ones already held stay.
    if (f.Has("otherColor")) otherColor = engine::ui::MaterialFromJson(f.json().at("otherColor"));
    if (f.Has("meColor")) meColor = engine::ui::MaterialFromJson(f.json().at("meColor"));
}

// Sets both states in full, so a row used again for another player loses the own-row material and
// highlight.
void RankItem::setMe(bool me) {
    isMe = me;
    const auto& material = me ? meColor : otherColor;
    if (auto* t = nameLab.get()) t->setFontSharedMaterial(material);
    if (auto* t = levelLab.get()) t->setFontSharedMaterial(material);
    if (auto* g = greenDi.get()) g->SetActive(me);
}

void RankItem::setNum(int num) {
    // The text goes through the virtual NumText, so a derived row can word the count differently
    // while the tier still follows the plain number.
    if (auto* t = levelLab.get()) t->setText(NumText(num));
    ShowTier(duanIcon.get(), num);
}

std::string RankItem::NumText(int num) const { return engine::FormatText("{0}关", {std::to_string(num)}); }

void RankItem::setData(const tavik::PersonRankData& entry, int rank) {
    // Must come before setHead, which reads isMe to decide whose avatar to show.
    setMe(IsOwn(entry));
    ShowName(nameLab.get(), entry);
    setNum(entry.num);
    setRank(rank);
    setHead(entry.avatar);
}

bool RankItem::IsOwn(const tavik::PersonRankData& entry) {
    return Load::loginData && entry.uid == Load::loginData->userId;
}

// An entry without a nickname and with uid 1024 is shown as "玩家1024".
std::string RankItem::DisplayName(const tavik::PersonRankData& entry) {
    return entry.nickname.empty() ? "玩家" + entry.uid : entry.nickname;
}

void RankItem::ShowName(engine::ui::Text* label, const tavik::PersonRankData& entry) {
    if (!label) return;
    label->setSupportRichText(false);
    label->setText(DisplayName(entry));
}

// avatar is taken by value because the login record's picture may replace it. For the own row that
// picture wins even when the entry carries a different one.
void RankItem::ShowHead(engine::ui::Image* head, std::string avatar, bool own) {
    if (own && Load::loginData && !Load::loginData->avatar.empty()) avatar = Load::loginData->avatar;
    if (!avatar.empty())
        GameHelper::LoadAvatar(head, avatar);
    else if (head)
        GameHelper::LoadImage(head, "Assets/Res/head/1000.png", false);
}

// getDuan turns the count into a tier number, and that number, not the count, names the picture
// file.
void RankItem::ShowTier(engine::ui::Image* tier, int num) {
    if (!tier) return;
    GameHelper::LoadImage(
        tier, engine::FormatText("Assets/Res/rankDuan/{0}.png", {std::to_string(GameHelper::getDuan(num))}),
        true);
}

// Rank 3 loads the picture 3.png and hides the label, rank 4 shows "4", rank 100 still shows
// "100", and rank 101 shows "100+".
void RankItem::setRank(int rank) {
    if (rank > 100) {
        if (auto* t = rankLab.get()) t->setText("100+");
        Show(rankIcon.get(), false);
        Show(rankLab.get(), true);
        return;
    }
    // Written for medal ranks too, although their label is hidden just below.
    if (auto* t = rankLab.get()) t->setText(std::to_string(rank));
    if (rank < 4) {
        Show(rankLab.get(), false);
        GameHelper::LoadImage(rankIcon.get(),
                              engine::FormatText("Assets/Res/rankNum/{0}.png", {std::to_string(rank)}), true);
    } else {
        Show(rankIcon.get(), false);
        Show(rankLab.get(), true);
    }
}

// Follows the same choice as ShowHead but takes ownership from isMe, so the result depends on the
// last setMe call.
void RankItem::setHead(const std::string& avatar) {
    std::string shown = avatar;
    if (isMe && Load::loginData && !Load::loginData->avatar.empty()) shown = Load::loginData->avatar;
    if (!shown.empty())
        LoadAvatar(shown);
    else
        GameHelper::LoadImage(headIcon.get(), "Assets/Res/head/1000.png", false);
}

void RankItem::LoadAvatar(const std::string& url) { GameHelper::LoadAvatar(headIcon.get(), url); }

VANDRA_REGISTER_COMPONENT(RankItem, "RankItem")

}  // namespace game
