/*
 * Answers requests from scripted replies instead of a network: a request is recorded, matched by
 * URL prefix, turned into a result and passed to its callback. The match is made on arrival, so a
 * script must be added before the request; an unmatched one gets a 404.
 */
#include <engine/testing/FakeHttpTransport.hpp>

#include <engine/Director.hpp>
#include <engine/Scheduler.hpp>

namespace engine::testing {

void FakeHttpTransport::script(const std::string& prefix, const Answer& answer) {
  scripts_.emplace_back(prefix, answer);
}

// Delayed answers already scheduled are not cancelled.
void FakeHttpTransport::clear() {
  scripts_.clear();
  requests_.clear();
}

void FakeHttpTransport::perform(const Request& request, bool, Done done) {
  requests_.push_back(request);
  Answer answer;
  answer.status = 404;
  // Newest first, so a later script overrides an earlier one whose prefix also matches, even a
  // longer one.
  for (auto it = scripts_.rbegin(); it != scripts_.rend(); ++it) {
    if (request.url.rfind(it->first, 0) == 0) {
      answer = it->second;
      break;
    }
  }
  Result result;
  result.succeeded = !answer.fail && answer.status >= 200 && answer.status < 300;
  result.status = answer.fail ? 0 : answer.status;
  result.body.assign(answer.body.begin(), answer.body.end());
  result.error = answer.fail ? (answer.error.empty() ? "scripted failure" : answer.error) : answer.error;
  // A limit of 0 means no limit; a body exactly at the limit passes.
  if (request.maxBodyBytes && result.body.size() > request.maxBodyBytes) {
    // As the real transport: the transfer stops at the limit and the request fails.
    result.succeeded = false;
    result.body.clear();
    result.error = "response body over the limit";
  }
  if (answer.delayFrames <= 0) {
    done(std::move(result));
    return;
  }
  // Counts frames on a timer keyed per request; the scheduler holds the work until then.
  auto remaining = std::make_shared<int>(answer.delayFrames);
  auto* scheduler = Director::getInstance()->getScheduler();
  // The serial keeps simultaneous delayed requests on separate timers.
  const std::string key = "fake_http_" + std::to_string(++serial_);
  scheduler->schedule(
      [scheduler, key, remaining, result, done, this](float) mutable {
        // With a delay of 3, two ticks return here and the third delivers.
        if (--*remaining > 0) return;
        scheduler->unschedule(key, this);
        done(std::move(result));
      },
      this, 0.0f, false, key);
}

}  // namespace engine::testing
