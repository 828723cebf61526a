#pragma once

#include "engine/crypto/Crypto.h"

namespace vexmoor
{

struct DeploymentSettings;

/// The cipher of the remote documents.
class IEncryptController
{
public:
    virtual ~IEncryptController() = default;

    /// Gives Base64. The game only deciphers; this is how envelopes are made.
    virtual std::string EncryptString(std::string_view text) const = 0;
    virtual std::string DecryptString(std::string_view encrypt) const = 0;
    virtual std::string GetMD5(std::string_view input) const = 0;
    /// The MD5 of the input followed by the check constant in decimal.
    virtual std::string GetSaltMD5(std::string_view input) const = 0;
};

class EncryptController final : public IEncryptController
{
public:
    explicit EncryptController(const DeploymentSettings& settings);

    std::string EncryptString(std::string_view text) const override;
    std::string DecryptString(std::string_view encrypt) const override;
    std::string GetMD5(std::string_view input) const override;
    std::string GetSaltMD5(std::string_view input) const override;

private:
    ByteView Key() const { return ByteView(_keyAndIv).first(AesKeyLength); }
    ByteView Iv() const { return ByteView(_keyAndIv).last(AesBlockLength); }

    Bytes _keyAndIv;
    int _checkConstant;
};

} // namespace vexmoor
