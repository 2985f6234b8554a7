/*
 * Creates the shared channel on first use and never deletes it.
 */
#include "Platform/NotificationCenter.h"

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter *center = new NotificationCenter; // lives for the process
    return *center;
}

#include "moc_NotificationCenter.cpp"
