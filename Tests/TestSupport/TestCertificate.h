#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace Testing {
// A self-signed certificate for 127.0.0.1 and localhost, valid 2000-2100. Test use only.
inline const char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBiTCCATCgAwIBAgICEAAwCgYIKoZIzj0EAwIwFDESMBAGA1UEAwwJMTI3LjAu
MC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIxMDAwMTAxMDAwMDAwWjAUMRIwEAYDVQQD
DAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAARHgwcuj7fvzAWH
OQiSW5Gocf4lBjN51/3u6AAzIjRq7jeJo/jGP+iPCGQOnwtXuqKRQ4O+7L+/f1dv
P6qIJqSBo3AwbjAMBgNVHRMBAf8EAjAAMBoGA1UdEQQTMBGHBH8AAAGCCWxvY2Fs
aG9zdDAOBgNVHQ8BAf8EBAMCB4AwEwYDVR0lBAwwCgYIKwYBBQUHAwEwHQYDVR0O
BBYEFK9R0ymuo3XdocDGu24Z4hv60oSbMAoGCCqGSM49BAMCA0cAMEQCIBPeD8v2
4m0vfuToANBExiAFxvzfuZP9Gcxlg02ytxSMAiBXtj0bCKuHehZqfdaOud62A5DE
WyCPGOo/6feR7EUmkw==
-----END CERTIFICATE-----
)";
inline const char kPrivateKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgmF12Ah29/N2e3kbL
bGE/IokjMHNiIDVfnsBap+Q3S5OhRANCAARHgwcuj7fvzAWHOQiSW5Gocf4lBjN5
1/3u6AAzIjRq7jeJo/jGP+iPCGQOnwtXuqKRQ4O+7L+/f1dvP6qIJqSB
-----END PRIVATE KEY-----
)";


inline QSslCertificate selfSignedCertificate() { return QSslCertificate(QByteArray(kCertificate), QSsl::Pem); }
inline QSslKey selfSignedKey() { return QSslKey(QByteArray(kPrivateKey), QSsl::Ec, QSsl::Pem); }
}
