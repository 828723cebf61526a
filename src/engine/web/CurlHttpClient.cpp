/*
 * Runs HTTP GET requests through libcurl's multi interface, moved on by polling. The constructor
 * prepares the transfer, and each IsDone call does what can be done at that moment. The call that
 * sees the end stores the headers and the error and frees both handles. A null loop is the mark of
 * a finished request, so later calls answer true at once while the response stays readable.
 */
#include "engine/web/CurlHttpClient.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>

namespace vexmoor
{
namespace
{

constexpr const char* AllowedProtocols = "http,https";
// A long, as are the 1L values below, because curl_easy_setopt takes its argument untyped and
// reads a long for these options.
constexpr long MaxRedirects = 10;

/// Each request has a transfer loop of its own: there are few, and none then depends on the client's lifetime.
class CurlRequest final : public IHttpRequest
{
public:
    explicit CurlRequest(const std::string& url)
    {
        if (url.empty())
        {
            // No loop has been made yet, so the first IsDone already answers true.
            _response.Error = "No address is set";
            return;
        }
        _transfer.reset(curl_easy_init());
        _loop.reset(curl_multi_init());
        if (!_transfer || !_loop)
        {
            // Either handle may exist here; Finish releases the one that does.
            Finish("The HTTP client could not start");
            return;
        }
        CURL* transfer = _transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals, which would concern the whole process.
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a request waits for its name look-up.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &AppendBody);
        // libcurl keeps this address, so the request must not move in memory while the transfer
        // runs.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &_response.Body);
        curl_multi_add_handle(_loop.get(), transfer);
    }

    ~CurlRequest() override { Release(); }

    bool IsDone() override
    {
        if (!_loop)
            return true;
        int count = 0;
        if (const CURLMcode result = curl_multi_perform(_loop.get(), &count); result != CURLM_OK)
        {
            Finish(curl_multi_strerror(result));
        }
        else if (const CURLMsg* message = curl_multi_info_read(_loop.get(), &count))
        {
            // The message is lost once the transfer is removed from the loop, and the headers go
            // with the transfer, so both are read before Finish releases them.
            const CURLcode outcome = message->data.result;
            ReadHeaders();
            Finish(outcome == CURLE_OK ? "" : curl_easy_strerror(outcome));
        }
        return !_loop;
    }

    const HttpResponse& Response() const override { return _response; }

private:
    static std::size_t AppendBody(char* data, std::size_t /*itemSize*/, std::size_t length, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // Checked before appending, so the body never passes the limit. The error code makes
        // libcurl end the transfer, and what had arrived by then stays in the body.
        if (body.size() + length > CurlHttpClient::MaxBodyBytes)
            return CURL_WRITEFUNC_ERROR;
        body.append(data, length);
        return length;
    }

    void ReadHeaders()
    {
        constexpr int LastAnswer = -1;
        curl_header* header = nullptr;
        // Each call continues from the header before it, starting at null. If a name comes more
        // than once, the last value stays.
        while ((header = curl_easy_nextheader(_transfer.get(), CURLH_HEADER, LastAnswer, header)))
            _response.Headers[ToLower(header->name)] = header->value;
    }

    void Finish(std::string error)
    {
        _response.Error = std::move(error);
        Release();
    }

    void Release()
    {
        // A transfer must leave the loop before either is cleaned up. A second call, as from the
        // destructor after Finish, finds null handles and does nothing.
        if (_loop && _transfer)
            curl_multi_remove_handle(_loop.get(), _transfer.get());
        _transfer.reset();
        _loop.reset();
    }

    HttpResponse _response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _transfer{nullptr, &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _loop{nullptr, &curl_multi_cleanup};
};

} // namespace

std::unique_ptr<IHttpRequest> CurlHttpClient::Get(const std::string& url)
{
    return std::make_unique<CurlRequest>(url);
}

} // namespace vexmoor
