#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

class IHashAlgorithm
{
public:
    virtual ~IHashAlgorithm() = default;

    /// The length of every hash, in characters.
    virtual std::size_t HashLength() const = 0;
    virtual std::string GetHash(std::string_view value) const = 0;
};

class MD5HashAlgorithm final : public IHashAlgorithm
{
public:
    std::size_t HashLength() const override { return 32; }
    std::string GetHash(std::string_view value) const override;
};

/// A signer over this stores texts unchanged and accepts any text.
class EmptyHashAlgorithm final : public IHashAlgorithm
{
public:
    std::size_t HashLength() const override { return 0; }
    std::string GetHash(std::string_view /*value*/) const override { return {}; }
};

class IHashSigner
{
public:
    /// Texts that are signed along with the data, without being stored.
    using Arguments = std::initializer_list<std::string_view>;

    virtual ~IHashSigner() = default;

    virtual std::string Encode(std::string_view data, Arguments args) const = 0;
    /// The value inside a signed text, or none when the signature does not match.
    virtual std::optional<std::string> Decode(std::string_view data, Arguments args) const = 0;
};

/// Appends to a text the hash of the arguments, the text and a salt.
class StringHashSigner final : public IHashSigner
{
public:
    StringHashSigner(const IHashAlgorithm& algorithm, std::string salt);

    std::string Encode(std::string_view data, Arguments args) const override;
    std::optional<std::string> Decode(std::string_view data, Arguments args) const override;

private:
    std::string Signature(std::string_view data, Arguments args) const;

    const IHashAlgorithm& _algorithm;
    std::string _salt;
};

} // namespace vexmoor
