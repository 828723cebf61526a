#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace vexmoor
{

class Resources;

/// The secrets, account keys and addresses of one deployment of the game. The secrets and keys are never logged.
struct DeploymentSettings
{
    /// From Jsons/Deployment; throws a DataError when a value is missing.
    static DeploymentSettings Read(Resources& resources);

    std::string SigningConstant;
    std::string CipherPassword;
    /// Hexadecimal digits.
    std::string CipherSalt;
    int CipherCheckConstant = 0;
    std::string AdsSdkKey;
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    std::string AnalyticsApiKey;
    std::string OfferwallFileId;
    std::string ABTestsFileId;
    /// While an address is empty, nothing is asked of that server.
    std::string TimeServerUrl;
    std::string FileHostUrl;
};
BOOST_DESCRIBE_STRUCT(DeploymentSettings, (),
                      (SigningConstant, CipherPassword, CipherSalt, CipherCheckConstant, AdsSdkKey, InterstitialUnitId,
                       RewardedUnitId, AnalyticsApiKey, OfferwallFileId, ABTestsFileId, TimeServerUrl, FileHostUrl))

} // namespace vexmoor
