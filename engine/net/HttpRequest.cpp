/*
 * Gives the method's name as text; anything but Post reads "GET".
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* ToString(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

}  // namespace engine
