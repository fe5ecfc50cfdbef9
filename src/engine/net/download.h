// One HTTPS request and its answer. It runs on a thread of its own, so no frame waits for it, and
// destroying it abandons it. Certificates are checked, and no other protocol is spoken, even after
// a redirect.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Request {
    std::string url;
    std::optional<std::string> json;  // is posted; without it the request is a GET
    std::string trustedCertificate;   // a PEM file, besides the system's folder of them
    std::size_t mostBytes = 256 * 1024;
    float mostSeconds = 20;
};

struct Answer {
    std::string body;
    std::string error;  // empty on success; a status other than 2xx is a failure

    bool failed() const { return !error.empty(); }
};

class Download {
public:
    explicit Download(Request request);
    ~Download();

    bool isDone() const;
    // Only once it is done.
    const Answer& answer() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer_;
};

// Whether the machine is connected to anything but itself.
bool isNetworkReachable();

}  // namespace engine
