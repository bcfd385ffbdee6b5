<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>Battle</name>
    <message>
        <source>&lt; PLAYER &gt;</source>
        <extracomment>The panel of units left, below the portrait: the player&apos;s side.</extracomment>
        <translation>&lt; PLAYER &gt;</translation>
    </message>
    <message>
        <source>指令機</source>
        <extracomment>The panel of units left: command units (the yellow command cars).
----------
The panel of units left: the computer&apos;s command units.</extracomment>
        <translation>Command</translation>
    </message>
    <message>
        <source>戦闘車</source>
        <extracomment>The panel of units left: the player&apos;s combat units (the green tanks).</extracomment>
        <translation>Combat</translation>
    </message>
    <message>
        <source>&lt; CP &gt;</source>
        <extracomment>The panel of units left: the computer&apos;s side.</extracomment>
        <translation>&lt; CP &gt;</translation>
    </message>
    <message>
        <source>攻撃機</source>
        <extracomment>The panel of units left: the computer&apos;s combat units (its attack units).</extracomment>
        <translation>Combat</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>日本語</source>
        <extracomment>The name of the language of this translation, in that language: &quot;English&quot; in the English translation.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>えーっ、ひどいですわぁ</source>
        <extracomment>鷹宮 麗華, a proud young lady from an old family (polite, a little grand), when the player hits her unit.</extracomment>
        <translation>Oh! How perfectly dreadful of you!</translation>
    </message>
    <message>
        <source>良い感じですわ</source>
        <extracomment>鷹宮 麗華, when she hits the player&apos;s unit.</extracomment>
        <translation>How splendid. This is going nicely.</translation>
    </message>
    <message>
        <source>ひどいことしないで・・・</source>
        <extracomment>水瀬 詩織, shy and gentle (speaks softly, trails off), when the player hits her unit.</extracomment>
        <translation>Please don&apos;t be so mean...</translation>
    </message>
    <message>
        <source>今日は調子が悪いみたいね</source>
        <extracomment>水瀬 詩織, when she hits the player&apos;s unit: worried for the player.</extracomment>
        <translation>You seem a little off today...</translation>
    </message>
    <message>
        <source>えーっ、ちょっとは手加減してよね</source>
        <extracomment>日向 夏海, lively and teasing (casual speech), when the player hits her unit.</extracomment>
        <translation>Hey! Go a little easy on me, would ya?</translation>
    </message>
    <message>
        <source>あれ、、、怒っちゃったかな？</source>
        <extracomment>日向 夏海, when she hits the player&apos;s unit: checking she has not gone too far.</extracomment>
        <translation>Oops... did I make you mad?</translation>
    </message>
    <message>
        <source>ゲームスタート</source>
        <extracomment>The banner once both sides have deployed.</extracomment>
        <translation>Game Start</translation>
    </message>
    <message>
        <source>指令ユニットを配置してください  残り %1機</source>
        <extracomment>The line above the maps while the player places the 3 command units; %1 is how many are still to be placed.</extracomment>
        <translation>Deploy your command units  %1 left</translation>
    </message>
    <message>
        <source>攻撃ユニットを配置してください  残り %1機</source>
        <extracomment>The same for the 4 combat units.</extracomment>
        <translation>Deploy your combat units  %1 left</translation>
    </message>
    <message>
        <source>Stage %1</source>
        <extracomment>Above the opponent&apos;s portrait; %1 is 1, 2 or 3.</extracomment>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>You Win</source>
        <extracomment>The end of a match.</extracomment>
        <translation>You Win</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>You Lose</translation>
    </message>
    <message>
        <source>戦闘結果</source>
        <extracomment>The title of the box that shows You Win or You Lose.</extracomment>
        <translation>Battle Result</translation>
    </message>
    <message>
        <source>終了してよろしいですか？</source>
        <extracomment>Asked before the game ends from any screen but the title.</extracomment>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>確認</source>
        <extracomment>The title of the box that asks the quit question.</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <extracomment>The battle screen&apos;s menu: end the game (asks first).</extracomment>
        <translation>Quit Game</translation>
    </message>
    <message>
        <source>タイトルに戻る</source>
        <extracomment>The battle screen&apos;s menu: leave the match for the title screen.</extracomment>
        <translation>Back to Title</translation>
    </message>
    <message>
        <source>降伏する</source>
        <extracomment>The battle screen&apos;s menu: give up the match (it counts as lost).</extracomment>
        <translation>Surrender</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the result box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>画像ファイルを読み込めません。ゲームを終了します。</source>
        <extracomment>Shown when a picture file of the game is missing or broken; the file&apos;s name follows.</extracomment>
        <translation>A picture file cannot be read. The game will now end.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>自動</source>
        <extracomment>The title&apos;s choice of language: the language of the desktop.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>言語</source>
        <extracomment>What the title&apos;s choice of language is, shown when the mouse rests on it.</extracomment>
        <translation>Language</translation>
    </message>
</context>
</TS>
