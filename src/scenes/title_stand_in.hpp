#pragma once

#include "engine/group.hpp"
#include "engine/touch.hpp"

namespace rw {

struct AppContext;

// Stands in for the title screen until the real one replaces it: it loads or
// creates the player record and publishes it, and offers PLAY, which goes to
// the game scene with a 200 ms cross-fade. Its group is centred on its origin,
// for the title scene to place at the centre of the content area.
class TitleStandIn {
 public:
  explicit TitleStandIn(AppContext& context);
  TitleStandIn(const TitleStandIn&) = delete;
  TitleStandIn& operator=(const TitleStandIn&) = delete;

  const eng::Ref<eng::Group>& group() const { return group_; }
  void onPlay();
  void cleanUp();

 private:
  AppContext& context_;
  eng::Ref<eng::Group> group_;
  eng::TouchListenerHandle playTouch_;
};

}  // namespace rw
