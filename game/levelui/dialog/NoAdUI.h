#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The no-ad widget on a video button: shows the ticket mark while the player owns a no-ad ticket (the item
// of the first award row of type 9), else the video mark, and spends one ticket in place of a video.
class NoAdUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> videoImg;
    engine::Ref<engine::GameObject> noVideoImg;
    bool _isNoAd = false;

    bool isNoAd() const { return _isNoAd; }
    void freshState();
    // Spends one ticket, then refreshes; false when no ticket was there to spend (the mark was stale).
    bool use();
    // The ticket's item id; 0 when the award table has no no-ad row.
    static int32_t TicketId();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
