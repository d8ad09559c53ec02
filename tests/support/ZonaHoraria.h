#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// Runs the test under another local time zone, and puts the original back at the end.
class ZonaHoraria {
public:
    explicit ZonaHoraria(const char *zona)
        : m_habia(qEnvironmentVariableIsSet("TZ"))
        , m_anterior(qgetenv("TZ"))
    {
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaHoraria()
    {
        if (m_habia)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZonaHoraria(const ZonaHoraria &) = delete;
    ZonaHoraria &operator=(const ZonaHoraria &) = delete;

private:
    bool m_habia;
    QByteArray m_anterior;
};
