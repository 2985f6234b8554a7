<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Invalid update source.</source>
            <translation>无效的更新来源。</translation>
        </message>
        <message>
            <source>The update source redirected somewhere Quibdeck does not download from.</source>
            <translation>更新来源重定向到了 Quibdeck 不会从中下载的位置。</translation>
        </message>
        <message>
            <source>The update source sent more than Quibdeck accepts.</source>
            <translation>更新来源发送的数据超出了 Quibdeck 接受的上限。</translation>
        </message>
        <message>
            <source>Update source returned HTTP %1. Retry later.</source>
            <translation>更新来源返回了 HTTP %1。请稍后重试。</translation>
        </message>
        <message>
            <source>The download was empty. Retry later.</source>
            <translation>下载内容为空。请稍后重试。</translation>
        </message>
        <message>
            <source>The downloaded bundle could not be read: %1</source>
            <translation>无法读取下载的包：%1</translation>
        </message>
        <message>
            <source>The expanded bundle is too large.</source>
            <translation>解压后的包过大。</translation>
        </message>
        <message>
            <source>Unsafe archive path.</source>
            <translation>归档中的路径不安全。</translation>
        </message>
        <message>
            <source>Symbolic links are not allowed in the downloaded bundle.</source>
            <translation>下载的包中不允许包含符号链接。</translation>
        </message>
        <message>
            <source>The downloaded bundle holds an entry that is not a file or folder.</source>
            <translation>下载的包中包含既不是文件也不是文件夹的条目。</translation>
        </message>
        <message>
            <source>Could not verify the source revision.</source>
            <translation>无法验证来源的修订版本。</translation>
        </message>
        <message>
            <source>The source is too large to check out for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>源代码太大，无法检出以供审查（超过 %1 MB）。请使用该仓库的安装程序。</translation>
        </message>
        <message>
            <source>The source is too large to download for a review (over %1 MB). Use the repository’s installer.</source>
            <translation>源代码太大，无法下载以供审查（超过 %1 MB）。请使用该仓库的安装程序。</translation>
        </message>
        <message>
            <source>The update could not note the process it starts, so it did not start it.</source>
            <translation>更新无法记录它要启动的进程，因此没有启动它。</translation>
        </message>
        <message>
            <source>%1 (process %2), which the update started, is still running, so its backup was not put back. Once it has ended, use Repair.</source>
            <translation>更新启动的 %1（进程 %2）仍在运行，因此未放回备份。它结束后，请使用“修复”。</translation>
        </message>
        <message>
            <source>There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. Free some space, then try again.</source>
            <translation>磁盘上没有足够的可用空间：需要 %1 MB，可用 %2 MB。请腾出空间后重试。</translation>
        </message>
        <message>
            <source>The disk ran out of space while the files were written. Free some space, then try again.</source>
            <translation>写入文件时磁盘空间已用完。请腾出空间后重试。</translation>
        </message>
        <message>
            <source>The source has too many files to check out for a review (over %1). Use the repository’s installer.</source>
            <translation>源代码的文件太多，无法检出以供审查（超过 %1 个）。请使用该仓库的安装程序。</translation>
        </message>
        <message>
            <source>The backup was put back, but %1 no longer matches it: something else changed it. The backup is in %2; copies of what stood there before are in %3.</source>
            <translation>备份已放回，但 %1 已与之不符：有其他程序更改了它。备份位于 %2；之前那里内容的副本位于 %3。</translation>
        </message>
    </context>
</TS>
