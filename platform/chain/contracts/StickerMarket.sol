// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.20;

interface IPaymentToken {
    function transferFrom(address from, address to, uint256 amount) external returns (bool);
}

// The sticker market: packs with a token price, a name, an author and the
// hashes of their stickers. A buy pays the pack's price through the token's
// approveAndCall and mints the buyer a pack token (an ERC-721 token that
// stays where it was minted). Pack ids and token ids start at 1.
contract StickerMarket {
    struct Pack {
        uint256 price;
        address payee;
        string name;
        string author;
        bytes stickers; // 32-byte sticker hashes, packed
    }

    IPaymentToken public immutable token;
    address public immutable controller;
    string public constant name = "Sticker Packs";
    string public constant symbol = "STKP";

    uint256 public packCount;
    mapping(uint256 => Pack) private packs;

    uint256 public totalSupply;
    mapping(uint256 => address) public ownerOf;
    mapping(uint256 => uint256) public packOfToken;
    mapping(address => uint256) public balanceOf;
    mapping(address => mapping(uint256 => uint256)) private held;

    event Register(uint256 indexed packId, uint256 price);
    event Transfer(address indexed from, address indexed to, uint256 indexed tokenId);

    constructor(IPaymentToken token_) {
        token = token_;
        controller = msg.sender;
    }

    function registerPack(uint256 price, string calldata name_, string calldata author, bytes calldata stickers)
        external
        returns (uint256 packId)
    {
        require(msg.sender == controller, "only the controller");
        require(stickers.length > 0 && stickers.length % 32 == 0, "stickers are 32-byte hashes");
        packId = ++packCount;
        packs[packId] = Pack(price, msg.sender, name_, author, stickers);
        emit Register(packId, price);
    }

    function getPack(uint256 packId)
        external
        view
        returns (uint256 price, string memory name_, string memory author, bytes memory stickers)
    {
        require(packId >= 1 && packId <= packCount, "no such pack");
        Pack storage p = packs[packId];
        return (p.price, p.name, p.author, p.stickers);
    }

    function ownsPack(address who, uint256 packId) external view returns (bool) {
        return held[who][packId] > 0;
    }

    // data is the call buyToken(uint256 packId, address destination, uint256 price).
    function receiveApproval(address from, uint256 amount, address token_, bytes calldata data) external {
        require(msg.sender == address(token) && token_ == address(token), "only the token may call");
        require(data.length == 4 + 3 * 32 && bytes4(data[:4]) == this.buyToken.selector, "wrong call");
        (uint256 packId, address destination, uint256 price) = abi.decode(data[4:], (uint256, address, uint256));
        require(packId >= 1 && packId <= packCount, "no such pack");
        Pack storage p = packs[packId];
        require(price == p.price && amount == p.price, "wrong amount");
        require(destination != address(0), "no destination");
        if (p.price > 0) require(token.transferFrom(from, p.payee, p.price), "payment failed");
        uint256 tokenId = ++totalSupply;
        ownerOf[tokenId] = destination;
        packOfToken[tokenId] = packId;
        balanceOf[destination] += 1;
        held[destination][packId] += 1;
        emit Transfer(address(0), destination, tokenId);
    }

    // Only reachable through approveAndCall.
    function buyToken(uint256, address, uint256) external pure {
        revert("pay with approveAndCall");
    }

    function supportsInterface(bytes4 id) external pure returns (bool) {
        return id == 0x01ffc9a7 || id == 0x5b5e139f; // ERC-165, ERC-721 metadata
    }

    function tokenURI(uint256 tokenId) external view returns (string memory) {
        require(ownerOf[tokenId] != address(0), "no such token");
        uint256 packId = packOfToken[tokenId];
        return string.concat(
            'data:application/json;utf8,{"name":"Sticker pack ', decimal(packId), " #", decimal(tokenId),
            '","description":"A pack of the local sticker market","attributes":[{"trait_type":"pack","value":"',
            decimal(packId), '"}]}'
        );
    }

    function decimal(uint256 v) private pure returns (string memory) {
        if (v == 0) return "0";
        uint256 digits;
        for (uint256 t = v; t != 0; t /= 10) digits++;
        bytes memory out = new bytes(digits);
        for (; v != 0; v /= 10) out[--digits] = bytes1(uint8(48 + (v % 10)));
        return string(out);
    }
}
