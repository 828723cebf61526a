// Documents and pictures that can change without a new build are downloaded by file id. From the top: the config
// provider names the documents, the data provider answers from a cache or asks the loader, and the loader downloads.
#pragma once

#include "engine/core/Callback.h"
#include "engine/device/DateTime.h"
#include "frame/common/IDisposable.h"

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vexmoor
{

class Texture;

enum class EConfigType
{
    Offerwall,
    ABTests
};

/// Both take whether the download succeeded, then the result.
using StringLoaded = Action<bool, const std::string&>;
using TextureLoaded = Action<bool, const std::shared_ptr<const Texture>&>;

/// A file id goes into a URL and a file name, so it may hold only `A-Z a-z 0-9 _ -`.
bool IsValidFileId(std::string_view id);
/// Null when the bytes are no picture.
std::shared_ptr<const Texture> DecodePicture(std::string_view bytes);

struct StringDataItem
{
    /// When the text was downloaded.
    DateTime Time;
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(StringDataItem, (), (Time, Data))

class IExternalStringStorage
{
public:
    virtual ~IExternalStringStorage() = default;

    virtual void Initialization() = 0;
    virtual std::optional<StringDataItem> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const StringDataItem& item) = 0;
    /// Stamps the text with the present time.
    virtual void Set(const std::string& key, const std::string& text) = 0;
};

class IExternalTextureStorage
{
public:
    virtual ~IExternalTextureStorage() = default;

    virtual void Initialization() = 0;
    /// Null when the picture is not cached.
    virtual std::shared_ptr<const Texture> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const Texture& image) = 0;
};

/// Dispose forgets the callers that still wait; the loader stays usable.
class IExternalDataLoader : public virtual IDisposable
{
public:
    /// Callers that ask for one id at the same time share one download.
    virtual void LoadString(const std::string& dataId, StringLoaded onLoaded) = 0;
    virtual void LoadTexture(const std::string& dataId, TextureLoaded onLoaded) = 0;
};

class IExternalDataProvider
{
public:
    virtual ~IExternalDataProvider() = default;

    /// Answers at once when the cache can.
    virtual void GetString(const std::string& dataId, StringLoaded onLoaded) = 0;
    virtual void GetTexture(const std::string& dataId, TextureLoaded onLoaded) = 0;
    /// The cached text, whatever its age.
    virtual std::optional<std::string> GetStringFromCache(const std::string& dataId) const = 0;
    virtual std::shared_ptr<const Texture> GetTextureFromCache(const std::string& dataId) = 0;
};

class IExternalConfigProvider
{
public:
    virtual ~IExternalConfigProvider() = default;

    virtual void Initialization(std::map<EConfigType, std::string> fileIds) = 0;
    /// The text is an envelope: open it with ISecurityDataProvider.
    virtual void GetString(EConfigType configType, StringLoaded onLoaded) = 0;
    virtual std::optional<std::string> GetStringFromCache(EConfigType configType) const = 0;
};

} // namespace vexmoor
