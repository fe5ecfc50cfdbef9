/*
 * Runs an HTTPS server on a thread of its own and answers by path with what the test has set. A
 * handler notes the request and copies the reply under the lock, then answers without it. The
 * test's thread shares the replies and the noted requests with the handlers through one mutex, and
 * a separate atomic flag releases the silent answers at the end. The certificate is written to its
 * file before the server begins to listen.
 */
#include "tests/journeys/services/web_server.h"

#include <optional>

#include <httplib.h>

#include "engine/platform/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// A key and a certificate signed with that same key, valid from a day ago until a day from now. A
// client accepts it only if it is given the certificate as trusted.
struct Identity {
    Identity() {
        constexpr long day = 86'400;
        X509_set_pubkey(certificate.get(), key.get());
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -day);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), day);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        // Signing comes last because the signature covers the key, dates and names set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    void writeCertificate(const std::string& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"),
                                                             BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

// Does not tell the sink that it is done, so the answer goes on in blocks of 4096 spaces until a
// write fails or the server stops.
bool pourNoise(std::size_t, httplib::DataSink& sink) {
    const std::string noise(4096, ' ');
    return sink.write(noise.data(), noise.size());
}

}  // namespace

struct WebServer::State {
    std::optional<Reply> note(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // For "/heli/version.php?do=new" without a body this notes "?do=new"; a posted body comes
        // before the query.
        requests[request.path].push_back(request.body + request.target.substr(request.path.size()));
        const auto found = replies.find(request.path);
        // Returns a copy, so the lock is free again before answer() runs. A silent answer would
        // otherwise block serve() and requests() as well.
        return found == replies.end() ? std::nullopt : std::optional(found->second);
    }

    void answer(const std::optional<Reply>& reply, httplib::Response& response) const {
        response.status = reply ? 200 : 404;
        if (!reply) return;
        switch (reply->manner) {
            case Reply::Manner::plain:
                return response.set_content(reply->body, "application/octet-stream");
            case Reply::Manner::endless:
                return response.set_chunked_content_provider("text/plain", pourNoise);
            case Reply::Manner::redirect:
                return response.set_redirect(reply->body);
            case Reply::Manner::silent:
                // Returns at once if the server is already stopping.
                return stopping.wait(false);
        }
    }

    engine::TemporaryFolder folder;
    // Must stay above the server, which is built from its certificate and key.
    Identity identity;
    httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<std::string>> requests;
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    // Keeps a proxy set in the environment from being used for this server.
    setenv("no_proxy", "localhost", true);
    state_->identity.writeCertificate(certificateFile());
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state_->answer(state_->note(request), response);
    };
    state_->server.set_tcp_nodelay(true).Get(".*", handle).Post(".*", handle);
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    stop();
}

void WebServer::stop() {
    // A test may stop the server before the destructor does; the second call ends here, since a
    // thread cannot be joined twice.
    if (state_->stopping.exchange(true)) return;
    // The silent handlers have to be woken before the join, which would otherwise wait for them
    // forever.
    state_->stopping.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string WebServer::host() const {
    // The name and not the number, because the certificate is made out to localhost.
    return "localhost:" + std::to_string(state_->port);
}

std::string WebServer::certificateFile() const {
    return state_->folder.file("certificate.pem");
}

void WebServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<std::string> WebServer::requests(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path without requests gives an empty list.
    return state_->requests[path];
}
