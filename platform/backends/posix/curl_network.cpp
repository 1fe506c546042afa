/*
 * Runs downloads on one curl multi handle, moved on by a 10 ms timer instead of threads.
 * `download` files a Transfer under a fresh number and returns a handle that erases it. Each
 * `step` lets curl work, which fills the bodies through `receive`, then notes the results of ended
 * transfers, and only then reports to the callers. Callers are therefore never called from inside
 * curl, and may start or drop downloads as they are told.
 */
#include "platform/backends/posix/curl_network.h"

#include "platform/backends/posix/curl_library.h"
#include "platform/core/owned.h"

namespace pellorin {
namespace {

// A function of its own, because `Owned` needs its deleter at compile time and LIBCURL finds
// curl's only at run time.
void freeMulti(CURLM* multi) {
    LIBCURL(curl_multi_cleanup)(multi);
}

void freeEasy(CURL* easy) {
    LIBCURL(curl_easy_cleanup)(easy);
}

} // namespace

struct CurlNetwork::Multi {
    Owned<CURLM, freeMulti> handle{LIBCURL(curl_multi_init)()};
};

struct CurlNetwork::Transfer {
    // `request` and `easy` are initialised before this body runs, so the options are set on a live
    // handle and point at strings that the transfer owns.
    Transfer(CURLM* multi, Download download) : multi(multi), request(std::move(download)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR,
            request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_BUFFERSIZE, long{CURL_MAX_READ_SIZE});
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.sizeLimit));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        // A transfer that curl never took would get no message, so its failure is noted here for
        // the next `step` to report.
        if (LIBCURL(curl_multi_add_handle)(multi, easy.get()) != CURLM_OK)
            result = CURLE_FAILED_INIT;
    }
    // This body runs before the members are destroyed, so the easy handle leaves the multi handle
    // before it is cleaned up.
    ~Transfer() { LIBCURL(curl_multi_remove_handle)(multi, easy.get()); }

    void set(CURLoption option, auto value) const {
        LIBCURL(curl_easy_setopt)(easy.get(), option, value);
    }

    static std::size_t receive(const char* data, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.body.size() + count > self.request.sizeLimit)
            return 0; // Taking less than was given fails the transfer.
        self.body.insert(self.body.end(), data, data + count);
        return count;
    }

    // Curl gives -1 for a length that the server did not tell, which becomes 0 here.
    std::size_t total() const {
        curl_off_t length = 0;
        LIBCURL(curl_easy_getinfo)(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return std::max<curl_off_t>(length, 0);
    }

    /// To curl, a redirection that leads nowhere is no error.
    bool succeeded() const {
        long status = 0;
        LIBCURL(curl_easy_getinfo)(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return result == CURLE_OK && status / 100 == 2;
    }

    CURLM* multi;
    Download request;
    Owned<CURL, freeEasy> easy{LIBCURL(curl_easy_init)()};
    Bytes body;
    std::size_t reported = 0;
    std::optional<CURLcode> result;
};

CurlNetwork::CurlNetwork(Scheduler& scheduler) : scheduler_(scheduler) {}

// Defined here, where Transfer and Multi are complete types, as their `unique_ptr`s need.
CurlNetwork::~CurlNetwork() = default;

Handle CurlNetwork::download(Download request) {
    // Even without the library the answer comes in a later event, so `done` never runs before the
    // caller has its handle.
    if (curlLibrary() == nullptr)
        return scheduler_.after(0ms, [done = std::move(request.done)] { done(std::nullopt); });
    if (!multi_)
        multi_ = std::make_unique<Multi>();
    if (!stepping_)
        stepping_ = scheduler_.every(10ms, [this] { step(); });
    const long id = nextId_++;
    transfers_[id] = std::make_unique<Transfer>(multi_->handle.get(), std::move(request));
    // Numbers are not reused, so a handle dropped after its download has ended erases nothing.
    return Handle([this, id] { transfers_.erase(id); });
}

void CurlNetwork::waitForActivity(Duration limit) {
    const int milliseconds = static_cast<int>(limit / 1ms);
    if (isBusy())
        LIBCURL(curl_multi_poll)(multi_->handle.get(), nullptr, 0, milliseconds, nullptr);
}

void CurlNetwork::step() {
    int ignored = 0;
    LIBCURL(curl_multi_perform)(multi_->handle.get(), &ignored);
    while (const CURLMsg* message = LIBCURL(curl_multi_info_read)(multi_->handle.get(), &ignored)) {
        Transfer* transfer = nullptr;
        LIBCURL(curl_easy_getinfo)(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result = message->data.result;
    }

    // By number, since whoever is told may start or cancel any download.
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        const long id = next->first;
        report(id);
        next = transfers_.upper_bound(id);
    }
    if (transfers_.empty())
        stepping_.reset();
}

void CurlNetwork::report(long id) {
    Transfer& transfer = *transfers_.at(id);
    if (transfer.result) {
        // Taken out of the map first: `done` may drop its handle, which would otherwise destroy
        // the transfer in use.
        const std::unique_ptr<Transfer> ended = std::move(transfers_.extract(id).mapped());
        ended->request.done(ended->succeeded() ? std::optional(std::move(ended->body))
                                               : std::nullopt);
    } else if (std::exchange(transfer.reported, transfer.body.size()) != transfer.body.size()) {
        // A copy, since the callback may cancel its own download and destroy the original while it
        // runs.
        if (const auto progress = transfer.request.progress)
            progress(transfer.body.size(), transfer.total());
    }
}

} // namespace pellorin
