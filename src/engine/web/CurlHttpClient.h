#pragma once

#include "engine/web/IHttpClient.h"

namespace vexmoor
{

/// Speaks only http and https, also after a redirect, and checks certificates.
class CurlHttpClient final : public IHttpClient
{
public:
    /// A longer answer is an error, so that a server cannot fill our memory.
    static constexpr std::size_t MaxBodyBytes = std::size_t{16} << 20U;

    std::unique_ptr<IHttpRequest> Get(const std::string& url) override;
};

} // namespace vexmoor
