/*
 * Runs one curl transfer on a thread that starts with the object and stores its result in answer_.
 * The owner polls isDone() and reads the answer only afterwards; the atomic done_ hands it from
 * one thread to the other. Destruction requests a stop, wakes the thread and joins it.
 */
#include "engine/net/download.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/fault.h"

namespace engine {
namespace {

constexpr long mostRedirects = 5;
constexpr int longestNapMilliseconds = 1000;

// The function is part of the type, so the pointer carries no deleter of its own.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

CURLM* newSession() {
    // Global set-up must happen once, before any session, even if several downloads start
    // together.
    static std::once_flag once;
    std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

class Download::Transfer {
public:
    explicit Transfer(Request request)
        : request_(std::move(request)), thread_([this](std::stop_token stop) { run(stop); }) {}

    bool isDone() const { return done_; }
    const Answer& answer() const { return answer_; }

private:
    void run(std::stop_token stop) {
        // Runs on the thread that asks for the stop; without it, destruction could wait out a
        // whole nap. Waking a session is something curl allows from another thread.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(session_.get()); });
        setLimits();
        describe();
        curl_multi_add_handle(session_.get(), handle_.get());
        // Starts at 1 so that the first perform happens; afterwards curl writes the count.
        for (int running = 1; running > 0 && !stop.stop_requested();) {
            if (curl_multi_perform(session_.get(), &running) != CURLM_OK) break;
            if (running > 0)
                curl_multi_poll(session_.get(), nullptr, 0, longestNapMilliseconds, {});
        }
        // The ending must be read while the handle is still in the session, since its message does
        // not outlive the removal.
        answer_.error = failure();
        curl_multi_remove_handle(session_.get(), handle_.get());
        // Set last: whoever sees true also sees the finished answer, and this thread no longer
        // touches it.
        done_ = true;
    }

    // curl reads the value as a variadic argument, so its type must be exact: number options need
    // a long, hence 1L and the casts.
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }

    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.mostSeconds * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // a name that is still being looked up is not waited for
        if (!request_.trustedCertificate.empty())
            set(CURLOPT_CAINFO, request_.trustedCertificate.c_str());
    }

    void describe() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Setting the body below is also what turns the request into a POST. curl keeps only the
        // pointer, so the text has to stay in request_, and its length is taken up to the first
        // null byte.
        if (!request_.json) return;
        set(CURLOPT_HTTPHEADER, jsonHeader_.get());
        set(CURLOPT_POSTFIELDS, request_.json->c_str());
    }

    // curl calls this on the transfer's thread for each piece. Returning less than count makes it
    // stop with CURLE_WRITE_ERROR, which failure() reports as too large. A body of exactly
    // mostBytes still passes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.answer_.body.size() + count > self.request_.mostBytes) return 0;
        self.answer_.body.append(bytes, count);
        return count;
    }

    std::string failure() const {
        int moreMessages = 0;
        const CURLMsg* ending = curl_multi_info_read(session_.get(), &moreMessages);
        // No message means that the loop ended early, by a stop or a failed perform.
        if (!ending) return "The request was abandoned";
        if (ending->data.result == CURLE_WRITE_ERROR) return "The answer is too large";
        if (ending->data.result != CURLE_OK) return curl_easy_strerror(ending->data.result);
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole division groups the codes: 204 / 100 is 2 and succeeds, 304 gives "Status 304".
        // The body is kept either way.
        return status / 100 == 2 ? "" : "Status " + std::to_string(status);
    }

    Request request_;
    Answer answer_;
    std::atomic<bool> done_ = false;
    // Members are destroyed in reverse, so the handle goes before the header list that it points
    // to, and the session goes last.
    Owned<CURLM, curl_multi_cleanup> session_{newSession()};
    Owned<curl_slist, curl_slist_free_all> jsonHeader_{
        curl_slist_append(nullptr, "Content-Type: application/json")};
    Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    std::jthread thread_;  // last, so that it starts after and ends before all that it uses
};

// The thread and curl both hold the Transfer's address, so it stays put on the heap.
Download::Download(Request request) : transfer_(std::make_unique<Transfer>(std::move(request))) {}

// Defined here because the pointer can delete a Transfer only where its type is complete.
Download::~Download() = default;

bool Download::isDone() const {
    return transfer_->isDone();
}

const Answer& Download::answer() const {
    // Before that, the thread may still be writing to the answer.
    require(isDone(), "an answer was read before it had come");
    return transfer_->answer();
}

bool isNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // Any running interface besides loopback counts, which does not show that a given server
        // can be reached.
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace engine
